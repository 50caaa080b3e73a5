// The help screen painted offscreen: the finger placement page shows its picture, and a page's title
// stands apart from its text.
#include "views/HelpView.hpp"

#include "PageDotsRead.hpp"
#include "TabsFixture.hpp"
#include "components/pagedList/PagedList.hpp"
#include "platform/image/PackagedImages.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "renderers/HelpPageContentRenderer.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class HelpRenderTest : public TabsFixture {
protected:
    HelpRenderTest() {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        platform::PackagedImages::reset();
        showTabs(Tabs::HELP, [] { return std::make_shared<HelpView>(); });
    }
    ~HelpRenderTest() override { platform::PackagedImages::reset(); }

    std::shared_ptr<HelpPageContentRenderer> showPage(size_t index) {
        auto& list = *open<HelpView>(Tabs::HELP)->pageList();
        list.setScrollPosition(list.layoutWidth() * static_cast<double>(index));
        settle();
        return std::dynamic_pointer_cast<HelpPageContentRenderer>(list.rendererAt(index));
    }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

TEST_F(HelpRenderTest, TheFingerPlacementPageShowsItsPicture) {
    const auto page = showPage(2);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pageTitle()->text(), "Place your finger");
    const auto image = std::dynamic_pointer_cast<platform::Image>(page->pageContent()->getChildAt(0));
    ASSERT_TRUE(image);
    const QImage screen = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);

    const auto picture = platform::PngCodec::decode(platform::Package::readFile("images/positionLINUX160.png"));
    const auto origin = image->localToGlobal({0, 0});
    // The pulse's end, the phone's back beside the finger, the finger.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{264, 76}, {162, 120}, {117, 125}}) {
        const uint32_t pixel = picture->getPixel32(x, y);
        ASSERT_EQ(pixel >> 24, 0xFFu) << x << ", " << y;
        EXPECT_TRUE(testing_support::pixelIs(screen, static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y,
                                             pixel & 0xFFFFFF));
    }
}

// The ink of a label's first line above its baseline, painted dark on white: how high it stands, and
// how thick its strokes are along the middle of that height (the mean length of the dark runs).
struct FirstLineInk {
    double height = 0;
    double strokeWidth = 0;
};

FirstLineInk firstLineInk(const QImage& screen, const platform::Label& label) {
    const auto topLeft = label.localToGlobal({0, 0});
    const int left = static_cast<int>(topLeft.x), right = static_cast<int>(topLeft.x + label.layoutWidth());
    const int top = static_cast<int>(topLeft.y), baseline = static_cast<int>(topLeft.y + label.baseline());
    const auto dark = [&](int x, int y) { return qGray(screen.pixel(x, y)) < 128; };
    int inkTop = baseline;
    for (int y = baseline; y >= top; --y)
        for (int x = left; x < right; ++x)
            if (dark(x, y)) inkTop = y;
    const int middle = (inkTop + baseline) / 2;
    int runs = 0, darkPixels = 0;
    for (int x = left; x < right; ++x) {
        if (!dark(x, middle)) continue;
        ++darkPixels;
        if (x == left || !dark(x - 1, middle)) ++runs;
    }
    return {static_cast<double>(baseline - inkTop), runs ? static_cast<double>(darkPixels) / runs : 0};
}

TEST_F(HelpRenderTest, APageTitleStandsTallerAndBolderThanItsText) {
    const auto page = showPage(0);
    ASSERT_TRUE(page);
    const QImage screen = platform::QtRasterizer::renderImage(*root, 320, 480, 0xFFFFFF);
    const auto title = firstLineInk(screen, *page->pageTitle());
    const auto text = firstLineInk(screen, dynamic_cast<const platform::Label&>(*page->pageContent()->getChildAt(0)));
    ASSERT_GT(text.height, 0);
    EXPECT_GE(title.height, text.height * 1.2) << title.height << " against " << text.height;
    EXPECT_GE(title.strokeWidth, text.strokeWidth * 1.4) << title.strokeWidth << " against " << text.strokeWidth;
}

// On the application's light background, which the help pages stand on.
TEST_F(HelpRenderTest, TheDotsReadOnEveryPage) {
    showTheApplicationBackground();
    const auto& list = *open<HelpView>(Tabs::HELP)->pageList();
    ASSERT_GT(list.length(), 1u);
    for (size_t index = 0; index < list.length(); ++index) {
        ASSERT_TRUE(showPage(index));
        const QImage screen = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
        EXPECT_TRUE(pageDotsRead(screen, list)) << "page " << index;
    }
}

}  // namespace
}  // namespace screens_tests
