#pragma once

#include "platform/render/Font.hpp"

#include <QFont>

namespace platform {

// The fonts text is drawn with: DejaVu Sans (registered from its files, so renders do not depend on
// the system's font choice) with a CJK fallback for the Chinese, Japanese and Korean texts. Families
// named by the skins and settings map onto them: "Helvetica", "_sans" and "Verdana" to DejaVu Sans;
// "Arial" (narrower) and "Helvetica-Condensed" to DejaVu Sans Condensed; a "-bold" suffix to bold.
// Sizes are pixels: every paint device used here works at 72 dots per inch, where a point is a pixel.
class QtFonts {
public:
    static constexpr int DOTS_PER_METER_72_DPI = 2835;

    // Registers the font files once; needs the Qt application object.
    static void registerFonts();
    static QFont toQFont(const Font& font);
};

}  // namespace platform
