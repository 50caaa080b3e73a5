#include "platform/display/TextField.hpp"
#include "platform/render/TextMeasurer.hpp"

#include <gtest/gtest.h>

using namespace platform;

// With no font engine installed, every character is 0.6 em wide and a line is 1 em high.
namespace {
TextFormat sized(double size) {
    TextFormat f;
    f.size = size;
    return f;
}
}  // namespace

TEST(TextField, MeasuresTheTextInsideTheGutter) {
    TextField field;
    field.setDefaultTextFormat(sized(10));
    field.setText("Hello");
    EXPECT_DOUBLE_EQ(field.textWidth(), 30);
    EXPECT_DOUBLE_EQ(field.textHeight(), 10);
    EXPECT_DOUBLE_EQ(field.width(), 100);  // the box keeps its size without autoSize
    field.setAutoSize(TextField::AutoSize::Left);
    EXPECT_DOUBLE_EQ(field.width(), 34);
    EXPECT_DOUBLE_EQ(field.height(), 14);
}

TEST(TextField, AutoSizeKeepsTheAnchoredEdge) {
    struct Case {
        TextField::AutoSize autoSize;
        double expectedX;
    };
    for (const Case c : {Case{TextField::AutoSize::Left, 100}, Case{TextField::AutoSize::Right, 70},
                         Case{TextField::AutoSize::Center, 85}}) {
        TextField field;
        field.setDefaultTextFormat(sized(10));
        field.setX(100);
        field.setWidth(4);
        field.setAutoSize(c.autoSize);
        field.setText("Hello");  // 30 wide: the box grows by 30
        EXPECT_DOUBLE_EQ(field.x(), c.expectedX);
        EXPECT_DOUBLE_EQ(field.width(), 34);
    }
}

TEST(TextField, BreaksLinesAndWrapsWords) {
    TextField field;
    field.setDefaultTextFormat(sized(10));
    field.setText("one\ntwo\r\nthree");
    EXPECT_EQ(field.numLines(), 3);
    field.setWordWrap(true);
    field.setWidth(4 + 6 * 8);  // eight characters a line
    field.setText("aaa bbb ccc dddddddddddd");
    std::vector<std::string> lines;
    for (const auto& line : field.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"aaa bbb", "ccc", "dddddddd", "dddd"}));
    EXPECT_DOUBLE_EQ(field.textHeight(), 40);
}

// Japanese has no blanks between words: lines break between its characters, but a Latin word stays
// whole and a closing mark never starts a line, in any language.
TEST(TextField, WrapsByTheRulesOfTheLanguage) {
    struct Case {
        const char* text;
        int charactersPerLine;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The name and the text after it share the first line instead of the name standing alone.
        {"Tembrel はカメラで測定します。", 10, {"Tembrel はカ", "メラで測定します。"}},
        // "。" would fit the next line alone: it goes with the character before it instead.
        {"あいうえおかきくけこ。", 10, {"あいうえおかきくけ", "こ。"}},
        // No line ends on an opening bracket.
        {"あいう「えお」", 4, {"あいう", "「えお」"}},
        {"Kalibrierung...", 8, {"Kalibrie", "rung..."}},
        // French puts a blank before "?", "!" and ":", which the mark keeps with its word.
        {"Supprimer la mesure ?", 19, {"Supprimer la", "mesure ?"}},
        // A box narrower than its gutters still gives each character a line of its own.
        {"ab", -1, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextField field;
        field.setDefaultTextFormat(sized(10));
        field.setWordWrap(true);
        field.setWidth(4 + 6 * c.charactersPerLine);
        field.setText(c.text);
        std::vector<std::string> lines;
        for (const auto& line : field.lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

// Words wider than the box are cut where the next character no longer fits, at least one character a
// line; characters of different widths (a font engine of its own) and characters of several code points
// are cut whole.
TEST(TextField, CutsAWordWiderThanTheBoxWhereItNoLongerFits) {
    // "i" and "l" are narrow, "m" and "W" wide, everything else 6 pixels at size 10.
    class UnevenMeasurer final : public TextMeasurer {
    public:
        double advance(const std::string& text, const Font& font) const override {
            double width = 0;
            for (const char c : text) {
                if ((c & 0xC0) == 0x80) continue;
                width += (c == 'i' || c == 'l') ? 2 : (c == 'm' || c == 'W') ? 10 : 6;
            }
            return width * font.size / 10;
        }
        FontMetrics metrics(const Font& font) const override { return {0.8 * font.size, 0.2 * font.size, 0}; }
    } uneven;
    TextMeasurer::install(&uneven);
    struct Case {
        std::string text;
        double available;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Herzfrequenzmessungsergebnis", 40, {"Herzfr", "equenz", "messun", "gserge", "bnis"}},
        {"illimitedWWWmmmiiiillll", 20, {"illimi", "ted", "WW", "Wm", "mm", "iiiillll"}},
        // The blanks after the word take no room: the last piece keeps them off its line.
        {"abcdefghij   klm", 24, {"abcd", "efgh", "ij", "klm"}},
        // A box narrower than any character: one a line.
        {"WiW", 1, {"W", "i", "W"}},
        // "é" written as "e" and a combining accent, and a flag of two code points: never split.
        {"e\u0301e\u0301e\u0301e\u0301\U0001F1E9\U0001F1EA", 30,
         {"e\u0301e\u0301", "e\u0301e\u0301", "\U0001F1E9\U0001F1EA"}},
        {"short words stay whole, averyveryverylongword too", 60,
         {"short", "words stay", "whole,", "averyveryv", "erylongwor", "d too"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextField field;
        field.setDefaultTextFormat(sized(10));
        field.setWordWrap(true);
        field.setWidth(4 + c.available);
        field.setText(c.text);
        std::vector<std::string> lines;
        for (const auto& line : field.lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
    TextMeasurer::install(nullptr);
}

TEST(TextField, AFormatAppliesToTheCurrentTextOnly) {
    TextField field;
    field.setDefaultTextFormat(sized(12));
    field.setText("abc");
    TextFormat bigger;
    bigger.size = 18;
    field.setTextFormat(bigger);
    EXPECT_DOUBLE_EQ(*field.getTextFormat().size, 18);
    EXPECT_DOUBLE_EQ(field.textWidth(), 3 * 18 * 0.6);
    field.setText("abc");
    EXPECT_DOUBLE_EQ(*field.getTextFormat().size, 12);
}

TEST(TextField, KeepsMarkupAsPlainText) {
    TextField field;
    field.setText("<b>bold</b> &amp;");
    EXPECT_EQ(field.text(), "<b>bold</b> &amp;");
    EXPECT_EQ(field.lines().front().text, "<b>bold</b> &amp;");
}
