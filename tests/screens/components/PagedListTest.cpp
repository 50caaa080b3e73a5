// The paged list: one page per view with its dots, and the page renderer's background and elements.
#include "components/pagedList/PagedList.hpp"
#include "components/pagedList/events/PagedListButtonEvent.hpp"
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"
#include "components/pagedList/renderers/PagedListRendererHelper.hpp"

#include "ScreensFixture.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/image/PackagedImages.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Wraps the markup in one root so that several sibling pages can be parsed together. The root's
// children become pages whatever their name, which lets the tests write a short "p". The markup
// must be well formed, since the result is dereferenced directly.
PagedListRecords pagesOf(const std::string& markup) {
    const auto document = platform::XmlDocument::parse("<pages>" + markup + "</pages>");
    return pagedListRecordsOf(document->root().children());
}

// Puts a real list on the virtual stage, laid out and ready to be scrolled, so a test can look at
// its dots and at the renderers of single pages.
class PagedListTest : public ::testing::Test {
protected:
    std::shared_ptr<PagedList> showList(const PagedListRecords& pages, double width, double height) {
        auto list = std::make_shared<PagedList>();
        // The data provider takes untyped items, so each page record is wrapped in a std::any.
        std::vector<std::any> items(pages.begin(), pages.end());
        list->setDataProvider(platform::ListDataProvider::of(items));
        list->setItemRenderer([] { return std::make_shared<PagedListContentRenderer>(); });
        list->setWidth(width);
        list->setHeight(height);
        root->addChild(list);
        list->initialize();
        // Lays the list out at once, so dots and the first page can be read as soon as the list is
        // returned.
        platform::UIComponent::validateNow();
        return list;
    }
    // Null when the list has no such renderer at that index; the tests scroll to a page and
    // validate before they ask for it.
    static std::shared_ptr<PagedListContentRenderer> page(const PagedList& list, size_t index) {
        return std::dynamic_pointer_cast<PagedListContentRenderer>(list.rendererAt(index));
    }

    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
};

TEST_F(PagedListTest, DotsMarkThePageNearestToTheView) {
    const auto list = showList(pagesOf("<p/><p/><p/><p/><p/>"), 320, 400);
    // The dots stand 16 apart and 8 above the lower edge (400 - 8 = 392). The middle one is at
    // 168, which is 8 to the right of the list's own middle at 160.
    const std::vector<std::pair<double, double>> centres = {{136, 392}, {152, 392}, {168, 392}, {184, 392}, {200, 392}};
    EXPECT_EQ(list->dotCentres(), centres);
    EXPECT_EQ(list->indicatedPage(), 0u);
    // Position 480 is exactly halfway between pages 1 and 2 and counts as page 2; position 448, at
    // 1.4 pages, is still nearest to page 1.
    list->setScrollPosition(320 * 1.5);
    EXPECT_EQ(list->indicatedPage(), 2u);
    list->setScrollPosition(320 * 1.4);
    EXPECT_EQ(list->indicatedPage(), 1u);
    root->removeChild(*list);
}

TEST_F(PagedListTest, PagesShowTheirBackgroundAndElements) {
    // Three cases in one list: a page with the defaults, a coloured page with four elements, and a
    // page whose gradient is switched off.
    const auto pages = pagesOf(
        "<p/><p bgColor=\"0x33B5E5\"><elements><element type=\"text\">One</element><element type=\"unknown\">x</element>"
        "<element type=\"button\" label=\"Go\">go-data</element><element type=\"linkButton\">nortessa</element>"
        "</elements></p><p bgColor=\"0xFFFFFF\" isBgRadialGradient=\"false\"/>");
    const auto list = showList(pages, 320, 400);
    EXPECT_EQ(page(*list, 0)->backgroundColor(), 0xFFFFFFu);
    // The gradient is on by default, and with it the background is drawn at 0.6; the third page
    // switches it off and gets the full 1.
    EXPECT_EQ(page(*list, 0)->backgroundAlpha(), 0.6);
    list->setScrollPosition(320);
    // The scroll alone is not enough for the checks: layout has to run before the second page's
    // renderer is examined.
    platform::UIComponent::validateNow();
    const auto second = page(*list, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->backgroundColor(), 0x33B5E5u);
    // The English translations have no linked button: text and button only.
    ASSERT_EQ(second->pageContent()->numChildren(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(second->pageContent()->getChildAt(0))->text(), "One");
    std::string clicked;
    // The dispatcher is static and outlives this test, while the listener writes to the local
    // variable clicked. It must therefore be removed before the test ends.
    const auto id = ApplicationEventDispatcher::addEventListener(PagedListButtonEvent::BUTTON_CLICK, [&](const platform::Event& e) {
        clicked = static_cast<const PagedListButtonEvent&>(e).dataString();
    });
    // The element of unknown type adds no child, so the button, third in the markup, is child 1.
    auto& button = dynamic_cast<platform::Button&>(*second->pageContent()->getChildAt(1));
    const auto centre = button.localToGlobal({button.layoutWidth() / 2, button.layoutHeight() / 2});
    root->pointerDown(centre.x, centre.y);
    root->pointerUp(centre.x, centre.y);
    // The event carries the element's text, not the label "Go" shown on the button.
    EXPECT_EQ(clicked, "go-data");
    ApplicationEventDispatcher::removeEventListener(PagedListButtonEvent::BUTTON_CLICK, id);
    list->setScrollPosition(640);
    platform::UIComponent::validateNow();
    EXPECT_EQ(page(*list, 2)->backgroundAlpha(), 1);
    root->removeChild(*list);
}

// Renders page elements without a list and collects the trace lines, so a test can see both the
// picture shown and what was reported.
class PagedListImageTest : public ::testing::Test {
protected:
    PagedListImageTest() {
        // The packaged pictures are shared state. Resetting them before and after each test keeps
        // one test's loaded or missing pictures from changing what the next one traces.
        platform::PackagedImages::reset();
        platform::Trace::setSink([this](const std::string& line) { traced.push_back(line); });
    }
    ~PagedListImageTest() override {
        // The sink refers to this fixture's traced list, so it is taken out before that list is
        // destroyed.
        platform::Trace::setSink({});
        platform::PackagedImages::reset();
    }
    // The column one builder makes of the elements of a page.
    static std::shared_ptr<platform::Group> built(const std::string& elements) {
        auto column = std::make_shared<platform::Group>(platform::Group::Layout::Vertical);
        PagedListRendererHelper helper(column);
        // Kept in a local so that the records live as long as the loop over their elements.
        const auto pages = pagesOf("<p><elements>" + elements + "</elements></p>");
        for (const auto& element : pages.front()->elementsList) helper.renderElement(element);
        return column;
    }
    static const platform::BitmapData& shownPicture(const platform::Image& image) {
        // The picture is the first child of the image's content. Casting by reference throws
        // std::bad_cast if that structure changes, so the test fails instead of reading through a
        // null pointer.
        const auto& holder = dynamic_cast<const platform::DisplayObjectContainer&>(*image.content());
        return *dynamic_cast<const platform::Bitmap&>(*holder.getChildAt(0)).bitmapData();
    }

    ScreensFixture app;
    std::vector<std::string> traced;
};

TEST_F(PagedListImageTest, AnImageIsThePackagedPictureOfTheStagesDensityAtItsReferenceSize) {
    // The stage's density class, the variant shown: the nearest of 160, 240, 320 and 480.
    const std::vector<std::pair<double, int>> cases = {{120, 160}, {160, 160}, {240, 240}, {320, 320}, {480, 480}, {640, 480}};
    // The density is set before each build, because the variant is chosen for the stage as it is
    // then. 120 and 640 lie outside the range and take the nearest end, 160 and 480.
    for (const auto& [dpi, variant] : cases) {
        SCOPED_TRACE(dpi);
        app.runtime.stage().setDpi(dpi);
        const auto column = built("<element type=\"image\">position</element>");
        ASSERT_EQ(column->numChildren(), 1u);
        const auto& image = dynamic_cast<const platform::Image&>(*column->getChildAt(0));
        // Pixels grow with the variant while the laid-out size stays: at 240 the picture is 288 *
        // 240 / 160 = 432 wide but still counts as 288. Multiplying first matters, as 240 / 160
        // alone is 1 in integers.
        EXPECT_EQ(shownPicture(image).width(), 288 * variant / 160);
        EXPECT_DOUBLE_EQ(image.naturalWidth(), 288);
        EXPECT_DOUBLE_EQ(image.naturalHeight(), 144);
        // An image without an explicit width gives 0 here and fails the comparison.
        EXPECT_DOUBLE_EQ(image.explicitWidth().value_or(0), 288);
    }
    EXPECT_TRUE(traced.empty());
}

TEST_F(PagedListImageTest, APictureIsReadOnceForEveryPageThatShowsIt) {
    const auto one = built("<element type=\"image\">luminosity</element>");
    const auto other = built("<element type=\"text\">x</element><element type=\"image\">luminosity</element>");
    // Compares addresses, not contents. Both columns are still alive, so equal addresses mean one
    // shared picture.
    EXPECT_EQ(&shownPicture(dynamic_cast<const platform::Image&>(*one->getChildAt(0))),
              &shownPicture(dynamic_cast<const platform::Image&>(*other->getChildAt(1))));
}

TEST_F(PagedListImageTest, AMissingPictureShowsNothingAndIsTracedOnce) {
    // Two rounds are needed, since only the second request can show that the trace is not
    // repeated.
    for (int page = 0; page < 2; ++page) {
        const auto column = built("<element type=\"image\">nowhere</element><element type=\"text\">after</element>");
        // The missing picture leaves no empty child behind, so the text that follows it is child
        // 0.
        ASSERT_EQ(column->numChildren(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Label>(column->getChildAt(0)));
    }
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced.front().find("/images/nowhereLINUX160.png"), std::string::npos) << traced.front();
    EXPECT_TRUE(app.popUps.requests().empty());
}

TEST(PagedListRendererHelper, ImagePathsStayInTheImageFolder) {
    // Name, platform and density are joined in that order. A name that leads out of the folder, or
    // an empty one, gives an empty path.
    EXPECT_EQ(PagedListRendererHelper::imagePath("position", "ANDROID", 240), "/images/positionANDROID240.png");
    EXPECT_EQ(PagedListRendererHelper::imagePath("../secret", "LINUX", 160), "");
    EXPECT_EQ(PagedListRendererHelper::imagePath("", "LINUX", 160), "");
}

}  // namespace
}  // namespace screens_tests
