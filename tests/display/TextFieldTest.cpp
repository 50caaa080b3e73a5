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
