// The paged list: one page per view with its dots, and the page renderer's background and elements.
#include "components/pagedList/PagedList.hpp"
#include "components/pagedList/events/PagedListButtonEvent.hpp"
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"
#include "components/pagedList/renderers/PagedListRendererHelper.hpp"

#include "ScreensFixture.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

PagedListRecords pagesOf(const std::string& markup) {
    const auto document = platform::XmlDocument::parse("<pages>" + markup + "</pages>");
    return pagedListRecordsOf(document->root().children());
}

class PagedListTest : public ::testing::Test {
protected:
    std::shared_ptr<PagedList> showList(const PagedListRecords& pages, double width, double height) {
        auto list = std::make_shared<PagedList>();
        std::vector<std::any> items(pages.begin(), pages.end());
        list->setDataProvider(platform::ListDataProvider::of(items));
        list->setItemRenderer([] { return std::make_shared<PagedListContentRenderer>(); });
        list->setWidth(width);
        list->setHeight(height);
        root->addChild(list);
        list->initialize();
        platform::UIComponent::validateNow();
        return list;
    }
    static std::shared_ptr<PagedListContentRenderer> page(const PagedList& list, size_t index) {
        return std::dynamic_pointer_cast<PagedListContentRenderer>(list.rendererAt(index));
    }

    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
};

TEST_F(PagedListTest, DotsMarkThePageNearestToTheView) {
    const auto list = showList(pagesOf("<p/><p/><p/><p/><p/>"), 320, 400);
    const std::vector<std::pair<double, double>> centres = {{136, 392}, {152, 392}, {168, 392}, {184, 392}, {200, 392}};
    EXPECT_EQ(list->dotCentres(), centres);
    EXPECT_EQ(list->indicatedPage(), 0u);
    list->setScrollPosition(320 * 1.5);
    EXPECT_EQ(list->indicatedPage(), 2u);
    list->setScrollPosition(320 * 1.4);
    EXPECT_EQ(list->indicatedPage(), 1u);
    root->removeChild(*list);
}

TEST_F(PagedListTest, PagesShowTheirBackgroundAndElements) {
    const auto pages = pagesOf(
        "<p/><p bgColor=\"0x33B5E5\"><elements><element type=\"text\">One</element><element type=\"unknown\">x</element>"
        "<element type=\"button\" label=\"Go\">go-data</element><element type=\"linkButton\">nortessa</element>"
        "</elements></p><p bgColor=\"0xFFFFFF\" isBgRadialGradient=\"false\"/>");
    const auto list = showList(pages, 320, 400);
    EXPECT_EQ(page(*list, 0)->backgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(page(*list, 0)->backgroundAlpha(), 0.6);
    list->setScrollPosition(320);
    platform::UIComponent::validateNow();
    const auto second = page(*list, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->backgroundColor(), 0x33B5E5u);
    // The English translations have no linked button: text and button only.
    ASSERT_EQ(second->pageContent()->numChildren(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(second->pageContent()->getChildAt(0))->text(), "One");
    std::string clicked;
    const auto id = ApplicationEventDispatcher::addEventListener(PagedListButtonEvent::BUTTON_CLICK, [&](const platform::Event& e) {
        clicked = static_cast<const PagedListButtonEvent&>(e).dataString();
    });
    auto& button = dynamic_cast<platform::Button&>(*second->pageContent()->getChildAt(1));
    const auto centre = button.localToGlobal({button.layoutWidth() / 2, button.layoutHeight() / 2});
    root->pointerDown(centre.x, centre.y);
    root->pointerUp(centre.x, centre.y);
    EXPECT_EQ(clicked, "go-data");
    ApplicationEventDispatcher::removeEventListener(PagedListButtonEvent::BUTTON_CLICK, id);
    list->setScrollPosition(640);
    platform::UIComponent::validateNow();
    EXPECT_EQ(page(*list, 2)->backgroundAlpha(), 1);
    root->removeChild(*list);
}

TEST(PagedListRendererHelper, ImagePathsStayInTheImageFolder) {
    EXPECT_EQ(PagedListRendererHelper::imagePath("position", "ANDROID", 240), "/images/positionANDROID240.png");
    EXPECT_EQ(PagedListRendererHelper::imagePath("../secret", "LINUX", 160), "");
    EXPECT_EQ(PagedListRendererHelper::imagePath("", "LINUX", 160), "");
}

}  // namespace
}  // namespace screens_tests
