/*
 * Maps a requested font to a QFont whose family is one of three fixed ones, with a second family
 * for characters the first lacks. Each conversion first makes sure that the font files are
 * registered. Family names are compared in lower case, and unknown ones get DejaVu Sans.
 */
#include "platform/qt/display/QtFonts.hpp"

#include "platform/xml/TextUtils.hpp"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

namespace platform {

namespace {
constexpr const char* cjkFallback = "Noto Sans CJK SC";
}  // namespace

void QtFonts::registerFonts() {
    // The static's initialiser runs once, even with several threads calling. Results are not
    // checked, so a font file that is absent raises no error here.
    static const bool registered = [] {
        for (const char* file :
             {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf",
              "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + file);
        for (const char* file : {"LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf",
                                 "LiberationSansNarrow-Italic.ttf", "LiberationSansNarrow-BoldItalic.ttf"})
            QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/liberation/") + file);
        return true;
    }();
    (void)registered;
}

QFont QtFonts::toQFont(const Font& font) {
    registerFonts();
    std::string family = asciiLowerCase(font.family);
    bool bold = font.bold;
    // "Helvetica-Bold" becomes "helvetica" with bold set. The length test keeps a bare "-bold"
    // from becoming an empty name.
    if (family.size() > 5 && family.ends_with("-bold")) {
        bold = true;
        family.resize(family.size() - 5);
    }
    QString mapped = "DejaVu Sans";
    // Arial sets narrower than DejaVu Sans; the condensed cut keeps texts laid out for it in their boxes.
    if (family == "dejavu sans condensed" || family == "arial") mapped = "DejaVu Sans Condensed";
    // Helvetica's condensed cut is narrower still: one-line message boxes are laid out for it.
    if (family == "helvetica-condensed") mapped = "Liberation Sans Narrow";
    QFont result;
    result.setFamilies(QStringList{mapped, cjkFallback});
    // Qt rejects point sizes of zero or less.
    result.setPointSizeF(std::max(font.size, 0.5));
    result.setBold(bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Hinting would fit glyphs to the pixel grid, so widths would not scale evenly.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

}  // namespace platform
