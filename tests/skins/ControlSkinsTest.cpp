/*
 * Checks the application's skins for switches, sliders, tab bars, segmented bars, action buttons,
 * the action bar and the application background against exact geometry and colours. Controls are
 * built by hand, given a skin, and placed on a test stage; the checks then read the skin's parts
 * and the recorded list of drawing commands by index, so the order in which a skin draws matters
 * here. Styles and density are set before the control is made, and a validation pass usually comes
 * between a change of state and the reading of its result. Expected numbers follow from the
 * control's size less its borders, paddings and thumb.
 */
#include "../views/ViewTestSupport.hpp"

#include "controlskins/ActionContentButtonBarSkin.hpp"
#include "controlskins/DPIActionBarSkin.hpp"
#include "controlskins/FlatTransparentActionButtonSkin.hpp"
#include "controlskins/HSliderSkin.hpp"
#include "controlskins/HSliderThumbSkin.hpp"
#include "controlskins/TabbedViewNavigatorTabBarSkin.hpp"
#include "controlskins/TabbedViewNavigatorTabBarTabSkin.hpp"
#include "controlskins/ToggleSwitchSkin.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/views/ActionBar.hpp"
#include "platform/views/ActionBarSkin.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ButtonBarButtonSkin.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/TabBar.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
#include "skins/AppSkin.hpp"

#include <cmath>

using namespace platform;

namespace {

// std::get throws when the command is not a fill or the fill is not a gradient, so a wrong index
// fails the test instead of comparing unrelated data. The result refers into the command itself
// and must not be used after the skin has redrawn.
const GradientFill& gradientOf(const Graphics::Command& command) {
    return std::get<GradientFill>(std::get<Graphics::BeginFill>(command).fill);
}
uint32_t solidColorOf(const Graphics::Command& command) {
    return std::get<SolidFill>(std::get<Graphics::BeginFill>(command).fill).color;
}
// The lambda runs after this function has returned, so it holds the side by value. It builds a new
// shape on each call, which lets several controls show the picture without sharing one display
// object.
ImageSource square(double side) {
    return ImageSource::single([side] {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, side, side);
        return shape;
    });
}

}  // namespace

class ControlSkins : public ViewTest {
protected:
    // The switch stands at 10, 10 rather than at the origin, so touches on it have to be converted
    // with localToGlobal.
    std::shared_ptr<ToggleSwitch> makeSwitch(double width = 100) {
        auto toggle = std::make_shared<ToggleSwitch>();
        toggle->setSkin(std::make_shared<ToggleSwitchSkin>());
        toggle->setWidth(width);
        return place(toggle, 10, 10);
    }
};

TEST(ColorAdjust, WorksInWholeNumbersPerChannel) {
    EXPECT_EQ(ColorAdjust::scaleDown(0x5A5A5A, 30), 0x3F3F3Fu);  // 90 × 0.7 = 63 exactly
    // Fractions are cut off, not rounded: 255 × 0.3 = 76.5 gives 76, which is 0x4C, and 255 × 0.45
    // = 114.75 gives 114, which is 0x72.
    EXPECT_EQ(ColorAdjust::scaleDown(0xFFFFFF, 70), 0x4C4C4Cu);
    EXPECT_EQ(ColorAdjust::scaleDown(0xFFFFFF, 55), 0x727272u);
    // Lightening moves a channel by a percentage of its distance to 255: 195 + (255 − 195) × 0.2 =
    // 207, which is 0xCF.
    EXPECT_EQ(ColorAdjust::lighten(0xC3C3C3, 20), 0xCFCFCFu);
    // Darkening subtracts a fixed amount and stops at zero: 255 − 60 = 195, which is 0xC3, while
    // 0x3B (59) and 0x10 (16) are both below 60 and become 0.
    EXPECT_EQ(ColorAdjust::darken(0xFF3B10, 60), 0xC30000u);
}

TEST_F(ControlSkins, TheSwitchMeasuresFromItsLongerTextAndItsThumb) {
    auto toggle = makeSwitch();
    auto& skin = static_cast<ToggleSwitchSkin&>(*toggle->skin());
    const double longest = std::max(skin.selectedLabelDisplay()->preferredWidth(), skin.unselectedLabelDisplay()->preferredWidth());
    // The 45 is made up of the thumb's 25, the 18 kept free around a label and a border of 1 at
    // both ends. Taking the longer text means the switch need not change size when it is turned.
    EXPECT_DOUBLE_EQ(skin.measuredWidth(), 45 + longest);
    // The thumb's 25 and the border of 1 above and below give 27, which is also the least width.
    EXPECT_DOUBLE_EQ(skin.measuredHeight(), 27);
    EXPECT_DOUBLE_EQ(skin.measuredMinWidth(), 27);
}

// The framework's own on and off texts, in the system's language; English for any language it lacks.
TEST_F(ControlSkins, TheSwitchLabelsAreTheFrameworksTextsInTheUsersLanguage) {
    const struct {
        const char* language;
        const char* on;
        const char* off;
    } cases[] = {
        {"en", "ON", "OFF"},  {"fr", "OUI", "NON"},   {"de", "EIN", "AUS"},  {"es", "SÍ", "NO"},
        {"it", "SÌ", "NO"},   {"pt", "SIM", "NÃO"},   {"ru", "ВКЛ", "ВЫКЛ"}, {"zh-CN", "开", "关"},
        {"zh-TW", "开", "关"}, {"ja", "オン", "オフ"}, {"ko", "켬", "끔"},    {"nl", "ON", "OFF"},
    };
    for (const auto& c : cases) {
        // The language is set before the switch is made, and a new switch is made for each case,
        // so that its texts are looked up in that language.
        SystemInformation::setOverrides({.systemLanguage = c.language});
        auto toggle = makeSwitch();
        auto& skin = static_cast<ToggleSwitchSkin&>(*toggle->skin());
        EXPECT_EQ(skin.selectedLabelDisplay()->text(), c.on) << c.language;
        EXPECT_EQ(skin.unselectedLabelDisplay()->text(), c.off) << c.language;
        root->removeChildren();
    }
    // The overrides are static and would otherwise carry the last language over into later tests.
    SystemInformation::clearOverrides();
}

TEST_F(ControlSkins, TheSwitchLaysItsLabelsAndSlidesItsContentWithTheThumb) {
    auto toggle = makeSwitch(100);
    auto& skin = static_cast<ToggleSwitchSkin&>(*toggle->skin());
    // W is the inner width, 100 less a border of 1 at both ends, and T is the thumb's side. The
    // thumb therefore travels W − T = 73.
    const double W = 98, T = 25;
    EXPECT_EQ(skin.contentLayer()->x(), 1);
    EXPECT_DOUBLE_EQ(skin.track()->layoutWidth(), W);
    // While the switch is off, the on label waits outside the left end at −73 + 11 = −62, and the
    // off label starts 7 past the thumb, at 32. Both are 98 − 25 − 18 = 55 wide.
    EXPECT_DOUBLE_EQ(skin.selectedLabelDisplay()->x(), -(W - T) + 11);
    EXPECT_DOUBLE_EQ(skin.unselectedLabelDisplay()->x(), T + 7);
    EXPECT_DOUBLE_EQ(skin.selectedLabelDisplay()->layoutWidth(), W - T - 18);
    EXPECT_EQ(skin.slidingBackground()->x(), 0);
    EXPECT_EQ(skin.thumb()->x(), 0);

    const auto& back = skin.slidingBackground()->graphics().commands();
    // The two halves of the background meet under the middle of the thumb: the left one runs from
    // −73 to 12.5, the right one from 12.5 to 98. Together they are wide enough to fill the track
    // at both ends of the slide.
    EXPECT_EQ(back[1], Graphics::Command(Graphics::DrawRect{T - W, 0, W - T / 2, T}));
    EXPECT_EQ(back[3], Graphics::Command(Graphics::DrawRect{T / 2, 0, W - T / 2, T}));

    // No validation pass follows, so the positions have to change as part of the selection itself.
    // Background, foreground and thumb move by the same 73, otherwise labels and colours would
    // drift away from the thumb.
    toggle->setSelected(true);
    EXPECT_DOUBLE_EQ(skin.slidingBackground()->x(), W - T);
    EXPECT_DOUBLE_EQ(skin.slidingForeground()->x(), W - T);
    EXPECT_DOUBLE_EQ(skin.thumb()->x(), W - T);
    // The on label now lies between the left end and the thumb.
    EXPECT_DOUBLE_EQ(skin.slidingForeground()->x() + skin.selectedLabelDisplay()->x(), 11);
}

TEST_F(ControlSkins, TheSwitchThumbColoursComeFromTheChromeColourDarkenedWhilePressed) {
    struct Case {
        bool pressed;
        uint32_t ringTop, ringBottom, faceTop, faceMiddle, faceBottom;
    };
    StyleSheet::application().setStyle("ToggleSwitch", "chromeColor", 0xFFFFFF);
    // At rest the shades come straight from white: the ring is scaled down by 70 and 55, the face
    // by 30 at its top. Pressed, the base is first darkened by 60 to 0xC3, and the same steps
    // follow: 195 × 0.3 = 58.5 gives 0x3A for the top of the ring. Lightening by 20 ends the face,
    // which shows when pressed (0xCF), as white cannot get lighter.
    for (const Case& c : {Case{false, 0x4C4C4C, 0x727272, 0xB2B2B2, 0xFFFFFF, 0xFFFFFF},
                          Case{true, 0x3A3A3A, 0x575757, 0x888888, 0xC3C3C3, 0xCFCFCF}}) {
        auto toggle = makeSwitch();
        auto& skin = static_cast<ToggleSwitchSkin&>(*toggle->skin());
        if (c.pressed) {
            // The point is the middle of the switch, beyond the thumb resting at the left end, so
            // a press anywhere on the track has to darken the thumb too.
            const Point p = toggle->localToGlobal({50, 13});
            root->pointerDown(p.x, p.y);
            UIComponent::validateNow();
        }
        // Without a drawing backend the thumb is shown as its vector drawing.
        auto disc = std::dynamic_pointer_cast<Shape>(skin.thumb()->getChildAt(1));
        ASSERT_TRUE(disc);
        const auto& commands = disc->graphics().commands();
        // The ring is the first fill in the command list and the face is the second, at index 3.
        const auto& ring = gradientOf(commands[0]).stops;
        const auto& face = gradientOf(commands[3]).stops;
        EXPECT_EQ(ring[0].color, c.ringTop);
        EXPECT_EQ(ring[1].color, c.ringBottom);
        EXPECT_EQ(face[0].color, c.faceTop);
        EXPECT_EQ(face[1].color, c.faceMiddle);
        // 178.5 is 0.7 of 255, so the plain chrome colour is reached seven tenths of the way down
        // the face.
        EXPECT_EQ(face[1].ratio, 178.5);
        EXPECT_EQ(face[2].color, c.faceBottom);
        // The release ends the press before the switch is removed, so that no pressed state
        // reaches the next switch.
        root->pointerUp(0, 0);
        root->removeChildren();
    }
}

TEST_F(ControlSkins, ADisabledSwitchIsHalfTransparentWithoutShadowsAndLongTextsAreShortened) {
    // At a width of 70 a label gets 68 − 25 − 18 = 25, too little for the long text set below.
    auto toggle = makeSwitch(70);
    auto& skin = static_cast<ToggleSwitchSkin&>(*toggle->skin());
    EXPECT_TRUE(skin.selectedLabelDisplay()->shadowShown());
    // The shadow lies 1 above the text, unlike the button skins' label shadow, which lies 1 below.
    EXPECT_DOUBLE_EQ(skin.selectedLabelDisplay()->shadow()->y() - skin.selectedLabelDisplay()->label()->y(), -1);
    toggle->setEnabled(false);
    UIComponent::validateNow();
    EXPECT_EQ(skin.alpha(), 0.5);
    EXPECT_FALSE(skin.unselectedLabelDisplay()->shadowShown());

    auto label = skin.unselectedLabelDisplay();
    label->setText("A much longer off text");
    UIComponent::validateNow();
    EXPECT_TRUE(label->isTruncated());
    // The shadow must repeat the shortened text, not the full one, or it would show beyond the
    // ellipsis.
    EXPECT_EQ(label->shadow()->displayedText(), label->label()->displayedText());
}

TEST_F(ControlSkins, TheColouredTrackRunsFromTheLeftEndToTheThumbsRightEdge) {
    runtime.stage().setDpi(320);
    auto slider = std::make_shared<HSlider>();
    slider->setSkin(std::make_shared<HSliderSkin>());
    slider->setStyle("chromeColor", 0x3366CC);
    slider->setMinimum(40);
    // The range of 200 equals the thumb's travel, so one unit of value is one unit of length. At
    // 140 the thumb starts at 100 and the coloured part ends at 100 + 24 = 124.
    slider->setMaximum(240);
    slider->setWidth(224);  // the 24-wide thumb travels 200
    place(slider);
    auto& skin = static_cast<HSliderSkin&>(*slider->skin());
    EXPECT_DOUBLE_EQ(skin.coloredTrack()->layoutWidth(), 24);
    slider->setValue(140);
    EXPECT_DOUBLE_EQ(skin.coloredTrack()->layoutWidth(), 124);
    slider->setValue(240);
    EXPECT_DOUBLE_EQ(skin.coloredTrack()->layoutWidth(), 224);
    // The slider's own chrome colour goes to the coloured track, while the track beneath keeps a
    // fixed colour, so the two remain distinct.
    EXPECT_EQ(skin.track()->getStyleColor("chromeColor"), HSliderSkin::TRACK_COLOR);
    EXPECT_EQ(skin.coloredTrack()->getStyleColor("chromeColor"), 0x3366CCu);

    auto& thumbSkin = static_cast<HSliderThumbSkin&>(*skin.thumb()->skin());
    EXPECT_EQ(thumbSkin.currentThumbSkin()->name(), "HSliderThumbSkin_sliderThumb320");
    EXPECT_DOUBLE_EQ(thumbSkin.currentThumbSkin()->width(), 24);

    // The touch area reaches 11 beyond the picture on the right, 5 on the left.
    slider->setValue(140);
    const Point thumbAt = skin.thumb()->localToGlobal({0, 12});
    int ends = 0;
    slider->addEventListener(ViewEvents::CHANGE_END, [&](const Event&) { ++ends; });
    // This touch is 10 past the right edge of the picture, inside the reach of 11. The one further
    // down is 6 before the left edge, just outside the reach of 5, so it falls to the track.
    root->pointerDown(thumbAt.x + 24 + 10, thumbAt.y);
    root->pointerUp(thumbAt.x + 24 + 10, thumbAt.y);
    EXPECT_EQ(slider->value(), 140);  // a drag of the thumb that did not move
    root->pointerDown(thumbAt.x - 6, thumbAt.y);
    root->pointerUp(thumbAt.x - 6, thumbAt.y);
    EXPECT_LT(slider->value(), 140);  // a tap on the track
    // Both touches report the end of a change, including the one that left the value as it was.
    EXPECT_EQ(ends, 2);
}

TEST_F(ControlSkins, TheTabBarDrawsItsTwoToneBackgroundAndTwoTopLines) {
    StyleSheet::application().setStyle("TabBar", "chromeColor", 0x202020);
    StyleSheet::application().setStyle("TabBar", "backgroundAlpha", 0.9);
    auto bar = std::make_shared<TabBar>();
    bar->setSkin(std::make_shared<TabbedViewNavigatorTabBarSkin>());
    bar->setItems({{"Help", square(32)}, {"History", square(32)}});
    bar->setWidth(320);
    bar->setHeight(60);
    place(bar);
    const auto& commands = bar->skin()->graphics().commands();
    const auto& stops = gradientOf(commands[0]).stops;
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0].color, ColorAdjust::lighten(0x202020, 15));
    EXPECT_EQ(stops[1].color, ColorAdjust::lighten(0x202020, 10));
    // Two stops share the ratio 125, so the colour jumps there instead of blending, which makes
    // the two tones.
    EXPECT_EQ(stops[1].ratio, 125);
    EXPECT_EQ(stops[2].color, 0x202020u);
    EXPECT_EQ(stops[2].ratio, 125);
    EXPECT_EQ(stops[3].alpha, 0.9);
    EXPECT_EQ(commands[3], Graphics::Command(Graphics::LineStyleCommand{LineStyle{1, 0x000000, 0.2, false}}));
    EXPECT_EQ(commands[4], Graphics::Command(Graphics::MoveTo{0, 0.5}));
    EXPECT_EQ(commands[7], Graphics::Command(Graphics::MoveTo{0, 1.5}));
}

TEST_F(ControlSkins, ATabPlacesItsIconAboveItsLabelAndTintsItOnceSelected) {
    StyleSheet::application().setStyle("TabBar", "iconPlacement", "top");
    StyleSheet::application().setStyle("TabBar", "color", 0x33B5E5);
    StyleSheet::application().setStyle("TabBar", "chromeColor", 0x202020);
    auto bar = std::make_shared<TabBar>();
    bar->setSkin(std::make_shared<TabbedViewNavigatorTabBarSkin>());
    bar->setItems({{"", square(32)}, {"Measure", {}}, {"Check up", square(32)}});
    bar->setWidth(240);
    bar->setHeight(60);
    // Three tabs share 240, so a tab is 80 wide, and a 32-wide icon without a label sits at (80 −
    // 32) / 2 = 24.
    place(bar);
    auto tabSkin = [&](size_t i) { return std::static_pointer_cast<TabbedViewNavigatorTabBarTabSkin>(bar->buttonAt(i)->skin()); };

    // No label: the icon is centred across, and between the top edge and the bottom padding.
    auto iconOnly = tabSkin(0);
    EXPECT_DOUBLE_EQ(iconOnly->iconDisplay()->x(), 24);
    EXPECT_DOUBLE_EQ(iconOnly->iconDisplay()->y(), 12);  // (60 − 4 − 32) / 2
    // No icon: the label spans the whole tab, centred in the view area.
    auto labelOnly = tabSkin(1);
    EXPECT_DOUBLE_EQ(labelOnly->labelDisplay()->layoutWidth(), 80);
    EXPECT_EQ(labelOnly->labelDisplay()->x(), 0);
    // Square minimum.
    EXPECT_EQ(tabSkin(2)->measuredMinWidth(), tabSkin(2)->measuredMinHeight());

    EXPECT_TRUE(tabSkin(2)->iconDisplay()->colorTransform().isIdentity());
    bar->setSelectedIndex(2);
    // The tab skins take up the new selection during validation, so icon and border are read after
    // it.
    UIComponent::validateNow();
    EXPECT_EQ(tabSkin(2)->iconDisplay()->colorTransform(), ColorTransform::tint(0x33B5E5));
    EXPECT_EQ(tabSkin(2)->border()->name(), "TabbedViewNavigatorTabBarTab_selected_160");
    EXPECT_EQ(tabSkin(0)->border()->name(), "TabbedViewNavigatorTabBarTab_unselected");
    bar->setSelectedIndex(0);
    UIComponent::validateNow();
    // A tab that loses the selection does not return to the untouched icon. Its red channel is
    // raised by 255 − 0x20 = 223, which turns the chrome colour's 0x20 into full 255.
    const ColorTransform whiten = tabSkin(2)->iconDisplay()->colorTransform();
    EXPECT_EQ(whiten.redMultiplier, 1);
    EXPECT_EQ(whiten.redOffset, 255 - 0x20);
    EXPECT_FALSE(tabSkin(2)->colorized());
}

TEST_F(ControlSkins, TheSegmentedBarRoundsItsOuterEndsAndCentresItsLabels) {
    // Two segments have no middle one, so both counts are needed to cover the three positions.
    for (size_t count : {2u, 3u}) {
        auto bar = std::make_shared<ButtonBar>();
        bar->setSkin(std::make_shared<ActionContentButtonBarSkin>());
        std::vector<ButtonBarItem> items;
        for (size_t i = 0; i < count; ++i) items.push_back({"P" + std::to_string(i), {}});
        bar->setItems(items);
        bar->setWidth(60.0 * static_cast<double>(count));
        place(bar);
        bar->setSelectedIndex(0);
        UIComponent::validateNow();
        std::vector<ButtonBarButtonSkin::Position> positions;
        for (size_t i = 0; i < count; ++i) {
            auto& skin = static_cast<ButtonBarButtonSkin&>(*bar->buttonAt(i)->skin());
            positions.push_back(skin.position());
            const auto& label = *skin.labelDisplay();
            // The tolerance of half a unit leaves room for a label placed on whole pixels.
            EXPECT_NEAR(label.y() + label.layoutHeight() / 2, skin.layoutHeight() / 2, 0.5);
            EXPECT_EQ(skin.labelDisplayShadow()->y(), label.y() + 1);
            EXPECT_GT(skin.measuredWidth(), 0);  // the last one measures too
        }
        EXPECT_EQ(positions.front(), ButtonBarButtonSkin::Position::First);
        EXPECT_EQ(positions.back(), ButtonBarButtonSkin::Position::Last);
        if (count == 3) {
            EXPECT_EQ(positions[1], ButtonBarButtonSkin::Position::Middle);
        }
        EXPECT_DOUBLE_EQ(bar->buttonAt(1)->x(), 60);  // segments touch
        const auto& first = bar->buttonAt(0)->skin()->graphics().commands();
        const auto& second = bar->buttonAt(1)->skin()->graphics().commands();
        // The selected segment is filled with 0x33B5E5 and the one beside it with 0xDDDDDD, both
        // flat, since solidColorOf would throw on a gradient.
        EXPECT_EQ(solidColorOf(first[0]), 0x33B5E5u);
        EXPECT_EQ(solidColorOf(second[0]), 0xDDDDDDu);
        // The first segment starts its outline after the rounded corner; the next one at its corner.
        EXPECT_EQ(first[1], Graphics::Command(Graphics::MoveTo{4, 0}));
        EXPECT_EQ(second[1], Graphics::Command(Graphics::MoveTo{0, 0}));
        root->removeChildren();
    }
}

TEST_F(ControlSkins, TheTransparentActionButtonColoursItsIconAndLabelWhilePressed) {
    StyleSheet::application().setStyle("Button", "color", 0xFFFFFF);
    StyleSheet::application().setStyle("Button", "downColor", 0x33B5E5);
    auto withIcon = std::make_shared<Button>();
    withIcon->setSkin(std::make_shared<FlatTransparentActionButtonSkin>());
    withIcon->setIcon(square(20));
    withIcon->setWidth(60);
    place(withIcon);
    auto& skin = static_cast<ButtonSkinBase&>(*withIcon->skin());
    EXPECT_EQ(skin.iconDisplay()->colorTransform(), ColorTransform::tint(0xFFFFFF));
    // The border starts 1 before the button's left edge and ends at its right edge: −1 + 61 = 60.
    EXPECT_EQ(skin.border()->x(), -1);
    EXPECT_DOUBLE_EQ(skin.border()->width(), 61);
    root->pointerDown(30, 10);
    UIComponent::validateNow();
    EXPECT_EQ(skin.iconDisplay()->colorTransform(), ColorTransform::tint(0x33B5E5));
    EXPECT_EQ(skin.labelDisplay()->getStyleColor("color"), 0x33B5E5u);
    // The first press has to end before the second button is touched.
    root->pointerUp(30, 10);

    auto plain = std::make_shared<Button>();
    plain->setSkin(std::make_shared<FlatTransparentActionButtonSkin>());
    plain->setLabel("Save");
    plain->setStyle("color", 0x00FF00);
    place(plain, 0, 100);
    root->pointerDown(10, 110);
    UIComponent::validateNow();
    // This button has no icon and carries its own colour, and its label keeps that colour while
    // pressed instead of taking downColor.
    EXPECT_EQ(static_cast<ButtonSkinBase&>(*plain->skin()).labelDisplay()->getStyleColor("color"), 0x00FF00u);
}

TEST_F(ControlSkins, ADrawnIconSitsInsideTheActionButtonsPaddingsAtItsNaturalSize) {
    auto button = std::make_shared<Button>();
    button->setSkin(std::make_shared<FlatTransparentActionButtonSkin>());
    button->setIcon(ImageSource::single([] {
        return std::make_shared<DrawnPicture>(20, 20, [](Graphics& g, double w, double h) { g.fillRect(0, 0, w, h, 0xFF0000); });
    }));
    place(button);
    const Image& icon = *static_cast<ButtonSkinBase&>(*button->skin()).iconDisplay();
    EXPECT_EQ(icon.preferredWidth(), 20);
    // The bounds are taken in the button's coordinates, so offsets added by the image and the skin
    // between them are included.
    const Rectangle drawn = icon.content()->getBounds(button.get());
    EXPECT_DOUBLE_EQ(drawn.x, 10);  // inside the paddings, not past the button's edge
    EXPECT_NEAR(drawn.y, (button->layoutHeight() - 20) / 2, 0.5);  // centred, on whole pixels
    EXPECT_DOUBLE_EQ(drawn.width, 20);
    EXPECT_DOUBLE_EQ(drawn.height, 20);
    // Sized, not scaled, so that its lines keep their width.
    EXPECT_EQ(icon.content()->scaleX(), 1);
}

TEST_F(ControlSkins, TheActionBarHasNoShadowAndTheFrameworksMeasuredSize) {
    auto framework = place(std::make_shared<ActionBar>());
    auto bar = std::make_shared<ActionBar>();
    bar->setSkin(std::make_shared<DPIActionBarSkin>());
    place(bar);
    EXPECT_EQ(bar->preferredHeight(), framework->preferredHeight());
    EXPECT_EQ(bar->preferredWidth(), framework->preferredWidth());
    EXPECT_EQ(static_cast<ActionBarSkin&>(*bar->skin()).border()->name(), "ActionBarBackground");
    EXPECT_TRUE(bar->skin()->graphics().empty());
    // The framework's bar does draw into its graphics, which gives the empty list above its
    // meaning.
    EXPECT_FALSE(framework->skin()->graphics().empty());
}

TEST_F(ControlSkins, TheBackgroundCoversTheApplicationWhicheverWayTheDeviceIsTurned) {
    runtime.stage().setDpi(240);
    // The skin is registered before the application object is made, so that the application starts
    // with it.
    StyleSheet::application().setSkin("ViewNavigatorApplication", [] { return std::make_shared<AppSkin>(); });
    auto app = std::make_shared<ViewNavigatorApplication>();
    app->setFirstView([] { return std::make_shared<View>(); });
    app->start(runtime.stage());
    auto& skin = static_cast<AppSkin&>(*app->skin());
    ASSERT_EQ(skin.background()->content()->name(), "AppSkin_background240");
    EXPECT_EQ(skin.getChildIndex(*skin.background()), 0u);  // behind the navigator
    // The same application is resized from portrait to landscape, so the background has to adapt
    // after it was first laid out.
    for (auto [w, h] : {std::pair{320.0, 480.0}, std::pair{480.0, 320.0}}) {
        runtime.stage().setSize(w, h);
        UIComponent::validateNow();
        const Rectangle covered = skin.background()->content()->getBounds(skin.background().get());
        EXPECT_LE(covered.left(), 0);
        EXPECT_LE(covered.top(), 0);
        // The small margin absorbs floating-point rounding from scaling the picture, which may
        // otherwise end a hair short of the edge.
        EXPECT_GE(covered.right(), w - 1e-9);
        EXPECT_GE(covered.bottom(), h - 1e-9);
    }
}
