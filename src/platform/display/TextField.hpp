#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextFormat.hpp"

#include <string>
#include <vector>

namespace platform {

// A box of plain text (never interpreted as markup), measured by the installed TextMeasurer.
// - Setting the text gives it the default format; setTextFormat changes the format of the text there
//   now only, so text set later is not affected.
// - The text sits 2 pixels inside the box on every side (the gutter): textWidth and textHeight are the
//   text's own size, width and height the box's.
// - Line breaks (\n, \r, \r\n) always start a new line; with wordWrap, lines also break to fit the box
//   where the language's rules allow it (LineBreaker): at blanks, between ideographs, never before a
//   closing mark; a word too long for a line is cut between characters where it no longer fits.
// - With an autoSize other than NONE, the box takes the text's height and, without wordWrap, its width,
//   keeping its left edge (LEFT), centre (CENTER) or right edge (RIGHT) in place.
class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };
    static constexpr double GUTTER = 2;

    struct Line {
        std::string text;
        double width;
    };

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(const std::string& text);

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format) { _defaultFormat = format; }
    // The format of the text there now.
    const TextFormat& getTextFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);

    double width() const override { return _width * scaleX(); }
    double height() const override { return _height * scaleY(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }
    // Kept for the callers that set it; every font is drawn the same way here.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { _embedFonts = embed; }

    double textWidth() const;
    double textHeight() const;
    const std::vector<Line>& lines() const;
    int numLines() const { return static_cast<int>(lines().size()); }

protected:
    Rectangle contentBounds() const override { return {0, 0, _width, _height}; }
    bool hitTestContent(Point p) const override { return contentBounds().contains(p); }
    void drawContent(Canvas& canvas, const Matrix& world, const ColorTransform& color) const override;
    void collectContentMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const override;

private:
    void changed();
    void layout() const;
    void drawHalo(Canvas& canvas, const std::string& line, const Font& font, const ColorTransform& color, double x,
                  double baseline) const;
    double lineHeight() const;

    std::string _text;
    TextFormat _defaultFormat;
    TextFormat _format;
    double _width = 100;
    double _height = 100;
    AutoSize _autoSize = AutoSize::None;
    bool _multiline = false;
    bool _wordWrap = false;
    bool _selectable = true;
    bool _embedFonts = false;
    mutable bool _laidOut = false;
    mutable std::vector<Line> _lines;
    mutable double _textWidth = 0;
};

}  // namespace platform
