// Page records read from page markup: attribute defaults and exact words, colours, elements.
#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace {

// A failed parse is reported with its markup. The document ends with this call, so the tests read
// the record after its source is gone.
PagedListVO pageOf(const std::string& markup) {
    const auto document = platform::XmlDocument::parse(markup);
    EXPECT_TRUE(document) << markup;
    return PagedListVO(document->root());
}

// The gradient is the one flag that is on when nothing is written; the background is white.
TEST(PagedListVO, AnEmptyPageHasTheDefaultsAndNoElement) {
    const auto page = pageOf("<checkUpPage/>");
    EXPECT_FALSE(page.isOptionnal);
    EXPECT_FALSE(page.isConsolePageInsertAfter);
    EXPECT_EQ(page.horizontalAlign, "left");
    EXPECT_EQ(page.bgColor, 0xFFFFFFu);
    EXPECT_TRUE(page.isBgRadialGradient);
    EXPECT_TRUE(page.elementsList.empty());
}

TEST(PagedListVO, FlagsAreSwitchedByTheirExactWordOnly) {
    struct Case {
        const char* attributes;
        bool optional, insertAfter, gradient;
    };
    // A flag leaves its default only for one exact word: "true" for the first two, "false" for the
    // gradient. Another case, a leading space, "1", "no" or an empty value all keep the default,
    // so the gradient stays on for "FALSE".
    const Case cases[] = {
        {R"(isOptionnal="true" isConsolePageInsertAfter="true" isBgRadialGradient="false")", true, true, false},
        {R"(isOptionnal="True" isConsolePageInsertAfter="1" isBgRadialGradient="no")", false, false, true},
        {R"(isOptionnal=" true" isBgRadialGradient="FALSE")", false, false, true},
        {R"(isOptionnal="" isBgRadialGradient="")", false, false, true},
    };
    for (const auto& c : cases) {
        const auto page = pageOf(std::string("<page ") + c.attributes + "/>");
        EXPECT_EQ(page.isOptionnal, c.optional) << c.attributes;
        EXPECT_EQ(page.isConsolePageInsertAfter, c.insertAfter) << c.attributes;
        EXPECT_EQ(page.isBgRadialGradient, c.gradient) << c.attributes;
    }
}

TEST(PagedListVO, ColoursReadAsDecimalOrHexAndAnythingElseAsBlack) {
    // The whole text must be a number: "12px" gives 0, not 12. 3388901 is 0x33B5E5 in decimal.
    // 99999999999 does not fit in 32 bits (at most 4294967295) and gives 0 instead of wrapping
    // round.
    const std::pair<const char*, uint32_t> cases[] = {
        {"0x33B5E5", 0x33B5E5}, {"0XFFFFFF", 0xFFFFFF}, {"3388901", 3388901}, {"abc", 0},
        {"12px", 0},           {"0x12zz", 0},          {"0x", 0},           {"-5", 0},
        {"99999999999", 0},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(pageOf(std::string("<page bgColor=\"") + text + "\"/>").bgColor, colour) << text;
    // An empty attribute counts as absent and gives the white default, unlike unreadable text,
    // which gives black.
    EXPECT_EQ(pageOf(R"(<page bgColor=""/>)").bgColor, 0xFFFFFFu);
}

TEST(PagedListVO, AlignmentIsKeptAsWritten) {
    EXPECT_EQ(pageOf(R"(<page horizontalAlign="center"/>)").horizontalAlign, "center");
    EXPECT_EQ(pageOf(R"(<page horizontalAlign=""/>)").horizontalAlign, "left");
}

TEST(PagedListVO, ElementsOfEveryElementsChildFollowInDocumentOrder) {
    // Two "elements" blocks with another child between them: their elements form one list, and the
    // element under "other" is left out. Outer spaces are trimmed from the text, but the line
    // break inside it stays.
    const auto page = pageOf(
        "<page><elements>"
        "<element type=\"text\" styleName=\"mainTitleHelp\">  Title  </element>"
        "<element type=\"button\" styleName=\"b\" label=\"Go\">go-value</element>"
        "</elements><other><element type=\"text\">ignored</element></other>"
        "<elements><element>two\n lines</element></elements></page>");
    ASSERT_EQ(page.elementsList.size(), 3u);
    EXPECT_EQ(page.elementsList[0].type, "text");
    EXPECT_EQ(page.elementsList[0].styleName, "mainTitleHelp");
    EXPECT_EQ(page.elementsList[0].data, "Title");
    EXPECT_EQ(page.elementsList[1].label, "Go");
    EXPECT_EQ(page.elementsList[1].data, "go-value");
    // A missing attribute reads as an empty string.
    EXPECT_EQ(page.elementsList[2].type, "");
    EXPECT_EQ(page.elementsList[2].label, "");
    EXPECT_EQ(page.elementsList[2].data, "two\n lines");
}

}  // namespace
