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
// whole and a closing mark never starts a line.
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
