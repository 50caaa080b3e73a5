#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/locale/LineBreaker.hpp"
#include "platform/render/TextMeasurer.hpp"

namespace platform {

namespace {
constexpr size_t LONG_TEXT_BYTES = 1024;

std::vector<std::string> paragraphsOf(const std::string& text) {
    std::vector<std::string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && isBlank(text.back())) text.pop_back();
    return text;
}

// A word wider than the box, from `lineStart` to the break opportunity `end`: cut at its last cut
// opportunity that fits (between the syllables of a Korean word), else between its characters where it
// no longer fits, at least one character a line, until the rest (without its trailing blanks) fits on a
// line; each piece goes to `push` with its width when that was measured, and `lineStart` is left at the
// rest. The count of characters that fit is guessed from the widths of the characters alone, then found
// by measuring outwards from the guess in steps that double and halving between a count that fits and
// one that does not: a long word costs a few measures of one line's length a line.
template <class Measure, class Push>
void cutWord(const std::string& paragraph, size_t& lineStart, size_t end, double available, const Measure& measure,
             const Push& push) {
    size_t wordEnd = end;
    while (wordEnd > lineStart && isBlank(paragraph[wordEnd - 1])) --wordEnd;
    const std::string word = paragraph.substr(lineStart, wordEnd - lineStart);
    std::vector<size_t> ends = LineBreaker::characterEnds(word), opportunities = LineBreaker::cutOpportunities(word);
    for (size_t& at : ends) at += lineStart;
    for (size_t& at : opportunities) at += lineStart;
    std::unordered_map<std::string, double> widthsAlone;
    const auto widthAlone = [&, wordStart = lineStart](size_t index) {
        const size_t from = index == 0 ? wordStart : ends[index - 1];
        const auto [known, added] = widthsAlone.try_emplace(paragraph.substr(from, ends[index] - from), 0);
        if (added) known->second = measure(known->first);
        return known->second;
    };
    for (size_t first = 0; first < ends.size();) {
        const size_t left = ends.size() - first;
        size_t guess = 1;
        for (double sum = widthAlone(first); guess < left && (sum += widthAlone(first + guess)) <= available;) ++guess;
        // `fitting` characters are known to fit, `tooMany` not to (left + 1: beyond the word's end).
        size_t fitting = 0, tooMany = left + 1;
        std::optional<double> fittingWidth;
        const auto narrow = [&](size_t count) {
            // As at the end of any line, a blank that would end this one takes no room.
            const double width =
                measure(withoutTrailingBlanks(paragraph.substr(lineStart, ends[first + count - 1] - lineStart)));
            if (width > available) {
                tooMany = count;
                return;
            }
            fitting = count;
            fittingWidth = width;
        };
        narrow(guess);
        for (size_t step = 1; tooMany == left + 1 && fitting + step <= left; step *= 2) narrow(fitting + step);
        for (size_t step = 1; fitting == 0 && step < tooMany; step *= 2) narrow(tooMany - step);
        while (tooMany - fitting > 1) narrow(fitting + (tooMany - fitting) / 2);
        if (fitting == left) return;
        size_t cut = first + std::max<size_t>(fitting, 1) - 1;
        // Back to the word's last cut opportunity on the line, if it has one.
        const auto opportunity = std::upper_bound(opportunities.begin(), opportunities.end(), ends[cut]);
        if (opportunity != opportunities.begin() && *std::prev(opportunity) > lineStart &&
            *std::prev(opportunity) < ends[cut]) {
            cut =
                static_cast<size_t>(std::lower_bound(ends.begin(), ends.end(), *std::prev(opportunity)) - ends.begin());
            fittingWidth.reset();
        }
        push(withoutTrailingBlanks(paragraph.substr(lineStart, ends[cut] - lineStart)), fittingWidth);
        lineStart = ends[cut];
        first = cut + 1;
    }
}
}  // namespace

void TextField::setText(std::string text) {
    _text = std::move(text);
    _format = _defaultFormat;
    changed();
}

void TextField::appendText(const std::string& text) {
    _text += text;
    changed();
}

void TextField::setTextFormat(const TextFormat& format) {
    _format = _format.mergedWith(format);
    changed();
}

void TextField::setWidth(double width) {
    if (std::isnan(width)) return;
    _width = std::max(width, 0.0);
    changed();
}

void TextField::setHeight(double height) {
    if (std::isnan(height)) return;
    _height = std::max(height, 0.0);
    changed();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    changed();
}

void TextField::setWordWrap(bool wordWrap) {
    _wordWrap = wordWrap;
    changed();
}

double TextField::lineHeight() const {
    const FontMetrics m = TextMeasurer::current().metrics(_format.toFont());
    return m.ascent + m.descent + m.leading;
}

void TextField::changed() {
    _laidOut = false;
    if (_autoSize == AutoSize::None) return;
    layout();
    const double oldWidth = _width;
    _height = textHeight() + 2 * GUTTER;
    if (_wordWrap) return;
    _width = _textWidth + 2 * GUTTER;
    if (_autoSize == AutoSize::Right) setX(x() + oldWidth - _width);
    if (_autoSize == AutoSize::Center) setX(x() + (oldWidth - _width) / 2);
}

void TextField::layout() const {
    if (_laidOut) return;
    _laidOut = true;
    _lines.clear();
    _textWidth = 0;
    if (_text.empty()) return;
    const TextMeasurer& measurer = TextMeasurer::current();
    const Font font = _format.toFont();
    const double available = _width - 2 * GUTTER;
    const auto measure = [&](const std::string& line) { return measurer.advance(line, font); };
    auto push = [&](std::string line, std::optional<double> measured = std::nullopt) {
        const double w = measured ? *measured : measure(line);
        _textWidth = std::max(_textWidth, w);
        _lines.push_back({std::move(line), w});
    };
    // Nothing always fits, even a box narrower than its gutters. A text far longer than any line (a long
    // word) is too wide when its beginning is, which is measured first, at the cost of a line.
    const auto widthIfFits = [&](const std::string& line) -> std::optional<double> {
        if (line.size() > LONG_TEXT_BYTES) {
            size_t beginning = LONG_TEXT_BYTES;
            while (beginning > 0 && (static_cast<unsigned char>(line[beginning]) & 0xC0) == 0x80) --beginning;
            if (measure(line.substr(0, beginning)) > available) return std::nullopt;
        }
        const double width = measure(line);
        if (line.empty() || width <= available) return width;
        return std::nullopt;
    };
    for (const auto& paragraph : paragraphsOf(_text)) {
        if (!_wordWrap) {
            push(paragraph);
            continue;
        }
        // Greedy filling between the break opportunities of the language's rules; the blanks that end
        // a line take no room.
        const auto text = [&](size_t from, size_t to) {
            return withoutTrailingBlanks(paragraph.substr(from, to - from));
        };
        size_t lineStart = 0, lineEnd = 0;
        std::optional<double> lineWidth;  // of the line from lineStart to lineEnd, where it was measured
        const auto extends = [&](size_t opportunity) {
            lineWidth = widthIfFits(text(lineStart, opportunity));
            if (lineWidth) lineEnd = opportunity;
            return lineWidth.has_value();
        };
        for (const size_t opportunity : LineBreaker::breakOpportunities(paragraph)) {
            const std::optional<double> lineSoFar = lineWidth;
            if (extends(opportunity)) continue;
            if (lineEnd > lineStart) {
                push(text(lineStart, lineEnd), lineSoFar);
                lineStart = lineEnd;
                if (extends(opportunity)) continue;
            }
            cutWord(paragraph, lineStart, opportunity, available, measure, push);
            lineEnd = opportunity;
        }
        if (lineStart < paragraph.size() || paragraph.empty()) push(text(lineStart, paragraph.size()), lineWidth);
    }
}

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return _lines;
}

double TextField::textWidth() const {
    layout();
    return _textWidth;
}

double TextField::textHeight() const {
    layout();
    return static_cast<double>(_lines.size()) * lineHeight();
}

void TextField::drawContent(Canvas& canvas, const Matrix& world, const ColorTransform& color) const {
    layout();
    if (_lines.empty()) return;
    canvas.setTransform(world);
    Path box;
    box.addRect(contentBounds());
    canvas.pushClip({{world, box}});
    const Font font = _format.toFont();
    const FontMetrics metrics = TextMeasurer::current().metrics(font);
    const double step = metrics.ascent + metrics.descent + metrics.leading;
    const std::string align = _format.resolvedAlign();
    const uint32_t rgb = color.applyToRgb(_format.resolvedColor());
    const double alpha = color.applyToAlpha(1);
    double baseline = GUTTER + metrics.ascent;
    for (const auto& line : _lines) {
        double x = GUTTER;
        if (align == TextFormat::RIGHT) x = _width - GUTTER - line.width;
        if (align == TextFormat::CENTER) x = (_width - line.width) / 2;
        if (!line.text.empty()) {
            if (_format.halo) drawHalo(canvas, line.text, font, color, x, baseline);
            canvas.drawText(line.text, font, rgb, alpha, x, baseline);
        }
        baseline += step;
    }
    canvas.popClip();
}

void TextField::drawHalo(Canvas& canvas, const std::string& line, const Font& font, const ColorTransform& color,
                         double x, double baseline) const {
    const uint32_t rgb = color.applyToRgb(*_format.halo & 0xFFFFFF);
    const double alpha = color.applyToAlpha(((*_format.halo >> 24) & 0xFF) / 255.0);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) canvas.drawText(line, font, rgb, alpha, x + dx, baseline + dy);
}

void TextField::collectContentMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const {
    Path box;
    box.addRect(contentBounds());
    area.emplace_back(toSpace, std::move(box));
}

}  // namespace platform
