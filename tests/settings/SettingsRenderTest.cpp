// The settings screen painted offscreen, checked at chosen pixels.
#include "ScreensFixture.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "views/settings/DateChooserPanel.hpp"
#include "views/settings/SettingsView.hpp"

#include <QImage>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using testing_support::pixelIs;

TEST(SettingsRender, TheSelectedGenderTheStoreIconAndTheChooserOverTheDimmedContent) {
    testing_support::ensureQtApplication();
    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
    ScreensFixture app;
    ApplicationStyleSheet::apply();
    auto root = platform::DisplayRoot::of(app.runtime.stage());
    auto navigator = std::make_shared<platform::ViewNavigator>();
    navigator->setFirstView([] { return std::make_shared<SettingsView>("https://store.example.com/developer?id=Quarlix"); });
    navigator->setWidth(320);
    navigator->setHeight(480);
    root->addChild(navigator);
    navigator->initialize();
    platform::UIComponent::validateNow();
    const auto paint = [&] { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222); };
    auto view = std::dynamic_pointer_cast<SettingsView>(navigator->activeView());
    ASSERT_TRUE(view);

    const QImage settings = paint();
    const auto male = view->genderButton()->localToGlobal({20, 10});
    EXPECT_TRUE(pixelIs(settings, int(male.x), int(male.y), 0x33B5E5));
    // The store icon's white outline, inside the action bar's button.
    // The left side of the bag, 0.15 of the icon's width in.
    const auto bagSide = view->appButton()->iconDisplay()->localToGlobal({4.2, 18});
    EXPECT_TRUE(pixelIs(settings, int(bagSide.x), int(bagSide.y), 0xFFFFFF, 60));

    const auto tapAt = view->dateOfBirthButton()->localToGlobal({10, 10});
    root->pointerDown(tapAt.x, tapAt.y);
    root->pointerUp(tapAt.x, tapAt.y);
    app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
    platform::UIComponent::validateNow();
    const QImage chooser = paint();
    EXPECT_TRUE(pixelIs(chooser, 5, 475, DateChooserPanel::BACKGROUND_COLOR, 8));
    // The male button under the overlay: darker than it was.
    const uint32_t dimmed = chooser.pixel(int(male.x), int(male.y)) & 0xFFFFFF;
    EXPECT_LT(dimmed & 0xFF, 0xE5u - 0x40);
    root->removeChild(*navigator);
    platform::StyleSheet::application().reset();
}

}  // namespace
}  // namespace screens_tests
