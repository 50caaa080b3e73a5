// The help screen painted offscreen: the finger placement page shows its picture under a title set
// apart from the text; the picture is kept as help-position.png in the working folder.
#include "views/HelpView.hpp"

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
    screen.save("help-position.png");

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

TEST_F(HelpRenderTest, APageTitleIsSetApartFromItsText) {
    const auto page = showPage(0);
    ASSERT_TRUE(page);
    const auto& body = dynamic_cast<const platform::Label&>(*page->pageContent()->getChildAt(0));
    const auto title = page->pageTitle()->styledFormat(), text = body.styledFormat();
    EXPECT_TRUE(title.bold.value_or(false));
    EXPECT_FALSE(text.bold.value_or(false));
    EXPECT_GE(title.size.value_or(0), text.size.value_or(0) * 1.3);
}

}  // namespace
}  // namespace screens_tests
