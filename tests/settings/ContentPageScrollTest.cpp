// A content page longer than the view scrolls; a new page starts at its top, the page shown keeps its
// position. Both page renderers: the help pages' and the check-up pages'.
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"
#include "renderers/HelpPageContentRenderer.hpp"

#include "ScreensFixture.hpp"
#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Builds pages from markup, gives them to a renderer 320 wide and 300 high, and reads the scroll
// position after each setData. The steps are a template, so both renderers go through exactly the
// same ones. Whether the position is kept depends on the record handed over: the same pointer at
// the same index leaves it at 100, a new record at the next index puts it back to 0.
PagedListRecord pageOf(int paragraphs) {
    std::string markup = "<page><elements><element type=\"text\">Title</element>";
    for (int i = 0; i < paragraphs; ++i)
        markup += "<element type=\"text\">A paragraph of the page that takes a few lines at this width, number " +
                  std::to_string(i) + ".</element>";
    markup += "</elements></page>";
    return std::make_shared<const PagedListVO>(platform::XmlDocument::parse(markup)->root());
}

template <class Renderer>
void checkScrolling() {
    ScreensFixture app;
    auto root = platform::DisplayRoot::of(app.runtime.stage());
    auto renderer = std::make_shared<Renderer>();
    renderer->setWidth(320);
    renderer->setHeight(300);
    root->addChild(renderer);
    renderer->initialize();
    const auto longPage = pageOf(20);
    renderer->setData(std::any(longPage), 0);
    platform::UIComponent::validateNow();
    auto& scroller = *renderer->scroller();
    // The page has to be taller than its scroller, or the position of 100 set below would mean
    // nothing.
    ASSERT_GT(scroller.maxVerticalScrollPosition(), 0);
    EXPECT_LE(scroller.y() + scroller.layoutHeight(), 300);

    scroller.setVerticalScrollPosition(100);
    renderer->setData(std::any(longPage), 0);
    EXPECT_EQ(scroller.verticalScrollPosition(), 100);
    // The text is equal to the first page's, so the return to 0 comes from the change of page and
    // not from a different length.
    renderer->setData(std::any(pageOf(20)), 1);
    EXPECT_EQ(scroller.verticalScrollPosition(), 0);
    root->removeChild(*renderer);
}

TEST(ContentPageScroll, AHelpPageScrollsUnderItsTitle) {
    checkScrolling<HelpPageContentRenderer>();
}

TEST(ContentPageScroll, ACheckUpPageScrollsOverItsBackground) {
    checkScrolling<PagedListContentRenderer>();
}

}  // namespace
}  // namespace screens_tests
