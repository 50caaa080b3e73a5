/*
 * Feeds styled text to a text field, measures it and, on one line, shortens it to the width. The
 * full text stays in _text while the field may hold a shortened form, so measure() and
 * updateDisplayList() both apply _text again before they go on. The format is built from the
 * styles at each use and not cached.
 */
#include "platform/views/Label.hpp"

#include "platform/render/TextMeasurer.hpp"

#include <algorithm>

namespace platform {

namespace {

// Byte offsets where UTF-8 code points start, and the end.
std::vector<size_t> codePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx and are skipped: "é!" is three bytes long and
        // gives 0, 2 and the end, 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

Label::Label() : _field(std::make_shared<TextField>()) {
    _field->setSelectable(false);
    _field->setMouseEnabled(false);
    addChild(_field);
}

void Label::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    applyText(_text);
    invalidateSize();
    invalidateDisplayList();
}

void Label::setMaxDisplayedLines(int lines) {
    _maxDisplayedLines = std::max(0, lines);
    invalidateSize();
    invalidateDisplayList();
}

void Label::setColorStyleName(std::string name) {
    _colorStyleName = std::move(name);
    styleChanged(_colorStyleName);
}

TextFormat Label::styledFormat() const {
    TextFormat format;
    format.font = getStyleString("fontFamily", "DejaVu Sans");
    format.size = getStyleNumber("fontSize", 14);
    // A named colour style that is not set falls back to color, then to black.
    format.color = getStyleColor(_colorStyleName, getStyleColor("color", 0));
    format.bold = getStyleString("fontWeight") == "bold";
    format.italic = getStyleString("fontStyle") == "italic";
    format.underline = getStyleString("textDecoration") == "underline";
    format.align = getStyleString("textAlign", TextFormat::LEFT);
    return format;
}

void Label::applyText(const std::string& text) {
    _field->setDefaultTextFormat(styledFormat());
    _field->setText(text);
}

double Label::textWidth() const {
    const Font font = styledFormat().toFont();
    return TextMeasurer::current().advance(_text, font);
}

double Label::textHeight() const {
    const FontMetrics metrics = TextMeasurer::current().metrics(styledFormat().toFont());
    return metrics.ascent + metrics.descent;
}

double Label::baseline() const {
    return GUTTER + TextMeasurer::current().metrics(styledFormat().toFont()).ascent;
}

bool Label::truncateToFit(double width) {
    applyText(_text);
    _truncated = false;
    // The width includes the field's gutter on both sides, which the measured text does not.
    const double room = width - 2 * GUTTER;
    if (_field->textWidth() <= room) return false;
    const auto starts = codePointStarts(_text);
    const Font font = styledFormat().toFont();
    const TextMeasurer& measurer = TextMeasurer::current();
    // The longest prefix that fits with the ellipsis; none at all leaves the ellipsis alone.
    size_t low = 0, high = starts.size() - 1;
    // low is the longest length known to fit, or 0 untested, and high the longest still possible.
    // mid is rounded up so that low = mid moves on: with low 2 and high 3, rounding down would
    // test 2 forever.
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (measurer.advance(_text.substr(0, starts[mid]) + ELLIPSIS, font) <= room) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    applyText(_text.substr(0, starts[low]) + ELLIPSIS);
    _truncated = true;
    return true;
}

void Label::measure() {
    applyText(_text);
    _truncated = false;
    if (_maxDisplayedLines == 1) {
        _field->setWordWrap(false);
        setMeasuredSize(textWidth() + 2 * GUTTER, textHeight() + 2 * GUTTER);
    } else {
        _field->setMultiline(true);
        _field->setWordWrap(true);
        // Wrapping needs a width before the height can be known: the explicit one, else that of
        // the last layout, and at least 1 when there was none.
        const double w = explicitWidth().value_or(std::max(layoutWidth(), 1.0));
        _field->setWidth(w);
        setMeasuredSize(explicitWidth() ? w : _field->textWidth() + 2 * GUTTER, _field->textHeight() + 2 * GUTTER);
    }
    setMeasuredMinSize(0, measuredHeight());
}

void Label::updateDisplayList(double width, double height) {
    if (_maxDisplayedLines == 1) {
        _field->setWordWrap(false);
        truncateToFit(width);
    } else {
        applyText(_text);
        _field->setMultiline(true);
        _field->setWordWrap(true);
        _truncated = false;
        // The wrapped height depends on the width, so a new width asks for another measure unless
        // the height is explicit. When the width is the same nothing more is asked for, which ends
        // the cycle.
        if (width != _field->width()) {
            _field->setWidth(width);
            if (!explicitHeight()) invalidateSize();
        }
    }
    _field->setWidth(width);
    _field->setHeight(height);
}

}  // namespace platform
