// The settings screen painted offscreen, checked at chosen pixels.
#include "ScreensFixture.hpp"
#include "controlskins/ToggleSwitchSkin.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/FrameworkTexts.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "TextShownWhole.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ButtonSkinBase.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "views/settings/DateChooserPanel.hpp"
#include "views/settings/SettingsView.hpp"

#include <QImage>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using testing_support::pixelIs;

// The settings screen alone on a 320 x 480 display, in a language, with its text measured in the fonts
// it is painted in, as in the application's window.
class SettingsScreen {
public:
    SettingsScreen(const std::string& language, std::string storeUrl) : app(language) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        navigator->setFirstView([storeUrl] { return std::make_shared<SettingsView>(storeUrl); });
        navigator->setWidth(320);
        navigator->setHeight(480);
        root->addChild(navigator);
        navigator->initialize();
        platform::UIComponent::validateNow();
        app.settle();
        platform::UIComponent::validateNow();
    }
    ~SettingsScreen() {
        root->removeChild(*navigator);
        platform::StyleSheet::application().reset();
    }
    std::shared_ptr<SettingsView> view() const { return std::dynamic_pointer_cast<SettingsView>(navigator->activeView()); }
    QImage paint() const { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222); }

    platform::QtRasterizer rasterizer;
    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> navigator = std::make_shared<platform::ViewNavigator>();
};

TEST(SettingsRender, TheSelectedGenderTheStoreIconAndTheChooserOverTheDimmedContent) {
    SettingsScreen screen("en", "https://store.example.com/developer?id=Quarlix");
    auto view = screen.view();
    ASSERT_TRUE(view);

    const QImage settings = screen.paint();
    const auto male = view->genderButton()->localToGlobal({20, 10});
    EXPECT_TRUE(pixelIs(settings, int(male.x), int(male.y), 0x33B5E5));
    // The store icon's white outline, inside the action bar's button.
    // The left side of the bag, 0.15 of the icon's width in.
    const auto bagSide = view->appButton()->iconDisplay()->localToGlobal({4.2, 18});
    EXPECT_TRUE(pixelIs(settings, int(bagSide.x), int(bagSide.y), 0xFFFFFF, 60));

    const auto tapAt = view->dateOfBirthButton()->localToGlobal({10, 10});
    screen.root->pointerDown(tapAt.x, tapAt.y);
    screen.root->pointerUp(tapAt.x, tapAt.y);
    screen.app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
    platform::UIComponent::validateNow();
    const QImage chooser = screen.paint();
    EXPECT_TRUE(pixelIs(chooser, 5, 475, DateChooserPanel::BACKGROUND_COLOR, 8));
    // The male button under the overlay: darker than it was.
    const uint32_t dimmed = chooser.pixel(int(male.x), int(male.y)) & 0xFFFFFF;
    EXPECT_LT(dimmed & 0xFF, 0xE5u - 0x40);
}

// The settings screen in each language, scrolled to its end: the share buttons show their pictures
// below the last card, and the unselected gender reads on its button.
class SettingsTextsRender : public ::testing::TestWithParam<std::string> {
protected:
    SettingsScreen screen{GetParam(), ""};
};

TEST_P(SettingsTextsRender, TheUnselectedGenderReadsOnItsButton) {
    auto view = screen.view();
    ASSERT_EQ(view->genderButton()->selectedIndex(), 0);
    const QImage picture = screen.paint();
    // The selected one is white on the accent colour, as everywhere in the application.
    const struct {
        size_t index;
        double contrast;
    } genders[] = {{0, 2.3}, {1, 4.5}};
    for (const auto& gender : genders) {
        const auto& button = *view->genderButton()->buttonAt(gender.index);
        const auto& label = *static_cast<const platform::ButtonSkinBase&>(*button.skin()).labelDisplay();
        EXPECT_TRUE(shownWhole(label));
        const auto corner = label.localToGlobal({0, 0});
        const QRect box(int(corner.x), int(corner.y), int(label.layoutWidth()), int(label.layoutHeight()));
        EXPECT_GE(testing_support::inkContrast(picture, box), gender.contrast) << label.text();
    }
}

TEST_P(SettingsTextsRender, TheShareButtonsShowTheirPicturesBelowTheLastCard) {
    auto view = screen.view();
    auto& scroller = *view->scroller();
    scroller.setVerticalScrollPosition(scroller.maxVerticalScrollPosition());
    platform::UIComponent::validateNow();
    const QImage picture = screen.paint();
    const auto& twitter = *view->twitterBtn();
    // The Twitter picture: its blue square around the white bird, 36 wide.
    EXPECT_DOUBLE_EQ(twitter.layoutWidth(), 36);
    const auto square = twitter.localToGlobal({6, 26}), stroke = twitter.localToGlobal({15, 18});
    EXPECT_TRUE(pixelIs(picture, int(square.x), int(square.y), 0x2AA9E0, 40));
    EXPECT_TRUE(pixelIs(picture, int(stroke.x), int(stroke.y), 0xFFFFFF, 40));
    // Below the cards, whatever their texts' length. The heart-rate card: the switch's row's panel.
    const auto& lastCard = *view->HRrestFromDBSwitcher()->parent()->parent();
    const double cardsBottom = lastCard.localToGlobal({0, lastCard.height()}).y;
    for (const auto* share : {view->facebookBtn().get(), view->twitterBtn().get(), view->mailBtn().get()})
        EXPECT_GE(share->localToGlobal({0, 0}).y, cardsBottom);
    EXPECT_TRUE(shownWhole(*view->versionLabel()));
}

// Each switch, on and off, reads the view framework's own texts in the language, whole inside it.
TEST_P(SettingsTextsRender, TheSwitchesShowTheirOnAndOffTextsInTheLanguageWhole) {
    auto view = screen.view();
    const auto& texts = platform::FrameworkTexts::forLanguage(GetParam());
    for (const bool on : {false, true}) {
        for (const auto& toggle : {view->beepWithPulseSwitcher(), view->minMeasureTimeSwitcher(),
                                   view->HRmaxFromProfileSwitcher(), view->HRrestFromDBSwitcher()}) {
            toggle->setSelected(on);
            platform::UIComponent::validateNow();
            const auto& skin = static_cast<const ToggleSwitchSkin&>(*toggle->skin());
            const auto& shown = on ? *skin.selectedLabelDisplay() : *skin.unselectedLabelDisplay();
            EXPECT_EQ(shown.text(), on ? texts.toggleSwitchSelectedLabel : texts.toggleSwitchUnselectedLabel);
            EXPECT_FALSE(shown.isTruncated()) << shown.text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SettingsTextsRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
