/*
 * Renders skinned controls into bitmaps through the Qt rasterizer and checks single pixels of the
 * result. Each test builds controls with their skins, hands them to place(), draws root and
 * compares chosen points with near(). The points depend on the sizes and positions given in the
 * same test, so a change to one of those means choosing the points anew.
 */
#include "../views/ViewTestSupport.hpp"
#include "support/QtTestApplication.hpp"

#include "controlskins/EmailButtonSkin.hpp"
#include "controlskins/FacebookButtonSkin.hpp"
#include "controlskins/RestingButtonSkin.hpp"
#include "controlskins/TabbedViewNavigatorTabBarSkin.hpp"
#include "controlskins/ToggleSwitchSkin.hpp"
#include "controlskins/TwitterButtonSkin.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/TabBar.hpp"
#include "platform/views/ToggleSwitch.hpp"

#include <QImage>

#include <cstdlib>
#include <functional>

using namespace platform;

namespace {

class SkinRender : public ViewTest {
protected:
    SkinRender() { testing_support::ensureQtApplication(); }
    BitmapData draw(int w, int h) { return QtRasterizer::toBitmapData(QtRasterizer::renderImage(*root, w, h, 0x000000)); }
    // Compares the red, green and blue bytes one by one, so the byte above them, alpha, plays no
    // part. A difference equal to the tolerance still passes. With the default of 12, 0x404040 and
    // 0x585858 stay distinct, as their channels are 88 - 64 = 24 apart.
    static bool near(uint32_t pixel, uint32_t rgb, int tolerance = 12) {
        for (int shift : {16, 8, 0}) {
            if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance) return false;
        }
        return true;
    }

    QtRasterizer rasterizer;
};

}  // namespace

// The content layer composes the sliding colours, clears them under the thumb and is cut to the track:
// only a drawing backend shows that the parts fit together.
TEST_F(SkinRender, ASwitchShowsTheAccentLeftOfItsThumbWhenOnAndTheChromeRightOfItWhenOff) {
    StyleSheet::application().setStyle("ToggleSwitch", "accentColor", 0x00C000);
    StyleSheet::application().setStyle("ToggleSwitch", "chromeColor", 0x2040A0);
    auto toggle = std::make_shared<ToggleSwitch>();
    toggle->setSkin(std::make_shared<ToggleSwitchSkin>());
    toggle->setWidth(100);
    place(toggle);
    // Half the drawn height of 27, rounded down; the probes for the sliding colours use row 20
    // instead, below that middle.
    const int mid = 13;

    BitmapData off = draw(100, 27);
    EXPECT_TRUE(near(off.getPixel32(70, 20), 0x2040A0)) << std::hex << off.getPixel32(70, 20);
    EXPECT_FALSE(near(off.getPixel32(12, mid), 0x00C000));  // under the thumb

    toggle->setSelected(true);
    // The selection changed after the first picture was drawn, so the views are validated again
    // before the second.
    UIComponent::validateNow();
    BitmapData on = draw(100, 27);
    EXPECT_TRUE(near(on.getPixel32(8, 20), 0x00C000)) << std::hex << on.getPixel32(8, 20);
    EXPECT_FALSE(near(on.getPixel32(86, mid), 0x00C000));  // the thumb is there now
    // Outside the rounded track nothing of the colours shows.
    EXPECT_FALSE(near(on.getPixel32(1, 1), 0x00C000));
}

TEST_F(SkinRender, TheTabBarAndAChoiceButtonDrawTheirPictures) {
    StyleSheet::application().setStyle("TabBar", "chromeColor", 0x404040);
    auto bar = std::make_shared<TabBar>();
    bar->setSkin(std::make_shared<TabbedViewNavigatorTabBarSkin>());
    bar->setItems({{"Help", {}}, {"Measure", {}}});
    bar->setWidth(200);
    bar->setHeight(50);
    place(bar);
    auto resting = std::make_shared<Button>();
    resting->setSkin(std::make_shared<RestingButtonSkin>());
    resting->setLabel("Resting");
    resting->setWidth(80);
    place(resting, 0, 60);
    const BitmapData image = draw(200, 140);
    EXPECT_TRUE(near(image.getPixel32(190, 45), 0x404040));  // plain chrome in the lower part of the bar
    EXPECT_TRUE(near(image.getPixel32(190, 10), 0x585858));  // lighter upper part
    // The button sits at y = 60, so this probes 35 pixels down inside it, at the middle of its
    // 80-pixel width. It passes when at least one channel is more than 30 away from black.
    EXPECT_FALSE(near(image.getPixel32(40, 60 + 35), 0x000000, 30));  // the resting card
}

TEST_F(SkinRender, EachShareButtonShowsAWhiteGlyphOnItsColouredSquare) {
    struct Case {
        // A factory and not a finished skin, so that each skin is made inside the loop, after the
        // stage's density is set.
        std::function<std::shared_ptr<Skin>()> skin;
        uint32_t color;
        int glyphX, glyphY;  // a point on the glyph's stroke, at the 36-pixel size
    };
    runtime.stage().setDpi(320);
    for (const Case& c : {Case{[] { return std::make_shared<EmailButtonSkin>(); }, 0x8A8A8A, 18, 25},
                          Case{[] { return std::make_shared<TwitterButtonSkin>(); }, 0x2AA9E0, 15, 18},
                          Case{[] { return std::make_shared<FacebookButtonSkin>(); }, 0x3B5998, 16, 24}}) {
        auto button = std::make_shared<Button>();
        button->setSkin(c.skin());
        place(button);
        const BitmapData image = draw(36, 36);
        // With a tolerance of 40 each channel has to reach 255 - 40 = 215. None of the three
        // square colours can pass for white: the blue 0xE0 of 0x2AA9E0 is 224, but its red 0x2A is
        // only 42.
        EXPECT_TRUE(near(image.getPixel32(c.glyphX, c.glyphY), 0xFFFFFF, 40)) << std::hex << image.getPixel32(c.glyphX, c.glyphY);
        EXPECT_TRUE(near(image.getPixel32(6, 26), c.color, 40)) << std::hex << image.getPixel32(6, 26);
        // The next case places its button in the same spot, so this one has to leave the root
        // first.
        root->removeChildren();
    }
}
