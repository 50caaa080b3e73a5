/*
 * Dresses buttons in the application's skins, lays them out on a test stage and compares sizes,
 * pictures, drawing commands and label positions with exact numbers. A typical test creates a
 * button through a small factory, places it so that measuring and layout run, then reads the skin
 * back from the button. Presses go in at the display root and are followed by a validation pass,
 * so that the pressed look is in place before it is read. Density and application-wide styles are
 * set before the buttons that should pick them up are made.
 */
#include "../views/ViewTestSupport.hpp"

#include "controlskins/CustomButtonSkin.hpp"
#include "controlskins/DPIButtonSkin.hpp"
#include "controlskins/EmailButtonSkin.hpp"
#include "controlskins/FacebookButtonSkin.hpp"
#include "controlskins/RestingButtonSkin.hpp"
#include "controlskins/TrainingButtonSkin.hpp"
#include "controlskins/TwitterButtonSkin.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/DrawnPicture.hpp"

using namespace platform;

namespace {

template <class SkinType>
std::shared_ptr<Button> buttonWith(const std::string& label = "") {
    auto button = std::make_shared<Button>();
    button->setSkin(std::make_shared<SkinType>());
    button->setLabel(label);
    return button;
}

// The cast is unchecked, so the button must wear a skin derived from ButtonSkinBase.
ButtonSkinBase& skinOf(const Button& button) { return static_cast<ButtonSkinBase&>(*button.skin()); }

// The centre comes from the laid-out size, so the button must have been placed first. The pointer
// is not released, which leaves the button in its down state for the checks that follow.
void press(DisplayRoot& root, const Button& button) {
    const Point c = button.localToGlobal({button.layoutWidth() / 2, button.layoutHeight() / 2});
    root.pointerDown(c.x, c.y);
    UIComponent::validateNow();
}

}  // namespace

class ButtonSkins : public ViewTest {};

TEST_F(ButtonSkins, AChoiceButtonKeepsItsRatioAndPutsItsLabelInItsLowerHalf) {
    for (auto button : {buttonWith<RestingButtonSkin>("Resting"), buttonWith<TrainingButtonSkin>("Training")}) {
        button->setWidth(80);
        button->setHeight(40);  // the height given is not used
        place(button);
        const ButtonSkinBase& skin = skinOf(*button);
        ASSERT_TRUE(skin.border());
        // A width of 80 gives a height of 70, a ratio of 8 to 7.
        EXPECT_DOUBLE_EQ(skin.border()->width(), 80);
        EXPECT_DOUBLE_EQ(skin.border()->height(), 70);
        const Label& label = *skin.labelDisplay();
        // The lower half of a picture 70 high begins at 35. The label has to end by 60 and runs
        // from 10 to 70 across, which leaves 10 free below it and at both sides.
        EXPECT_GE(label.y(), 35);
        EXPECT_LE(label.y() + label.layoutHeight(), 60);
        EXPECT_DOUBLE_EQ(label.x(), 10);
        EXPECT_DOUBLE_EQ(label.layoutWidth(), 60);
    }
}

namespace {
// Records the preferred heights of its children when it is first measured: after them, before any layout.
class MeasureProbe : public UIComponent {
public:
    std::vector<double> heights;

protected:
    void measure() override {
        // The guard keeps the heights of the first pass. A later pass would append values taken
        // after layout and spoil the count of two.
        if (heights.empty())
            for (const auto& child : children()) heights.push_back(static_cast<UIComponent&>(*child).preferredHeight());
        UIComponent::measure();
    }
};
}  // namespace

TEST_F(ButtonSkins, RestingAndTrainingMeasureApartUntilTheirFirstLayout) {
    auto probe = std::make_shared<MeasureProbe>();
    auto resting = probe->addElement(buttonWith<RestingButtonSkin>("Same"));
    auto training = probe->addElement(buttonWith<TrainingButtonSkin>("Same"));
    place(probe);
    ASSERT_EQ(probe->heights.size(), 2u);
    EXPECT_DOUBLE_EQ(probe->heights[0] - probe->heights[1], 10);  // top padding 20 against 10
    // Once both have the same width and have been laid out, their heights agree, so the difference
    // of 10 belongs to the first measurement.
    resting->setWidth(80);
    training->setWidth(80);
    UIComponent::validateNow();
    EXPECT_EQ(resting->preferredHeight(), training->preferredHeight());
}

TEST_F(ButtonSkins, TheChoicePicturesFollowThePress) {
    auto button = place(buttonWith<RestingButtonSkin>("Resting"));
    EXPECT_EQ(skinOf(*button).border()->name(), "restingButtonUp");
    press(*root, *button);
    EXPECT_EQ(button->skin()->currentState(), "down");
    EXPECT_EQ(skinOf(*button).border()->name(), "restingButtonDown");
    // The swapped-in picture has to stay at the back, at index 0, or it would cover the label.
    EXPECT_EQ(button->skin()->getChildIndex(*skinOf(*button).border()), 0u);
}

TEST_F(ButtonSkins, ACustomButtonWearsTheSwappedBordersOverAGradientAtRestAndAFlatFillPressed) {
    StyleSheet::application().setStyle("Button", "chromeColor", 0x808080);
    auto button = buttonWith<CustomButtonSkin>("Go");
    button->setWidth(100);
    button->setHeight(40);
    place(button);
    auto& skin = skinOf(*button);
    const auto& commands = skin.graphics().commands();
    ASSERT_GE(commands.size(), 2u);
    const auto* fill = std::get_if<Graphics::BeginFill>(&commands[0]);
    ASSERT_TRUE(fill);
    const auto& gradient = std::get<GradientFill>(fill->fill);
    ASSERT_EQ(gradient.stops.size(), 2u);
    // The gradient runs from the chrome colour lightened by 10 to the chrome colour itself,
    // reached at 127.5, the middle of a ratio scale from 0 to 255.
    EXPECT_EQ(gradient.stops[0].color, ColorAdjust::lighten(0x808080, 10));
    EXPECT_EQ(gradient.stops[1].color, 0x808080u);
    EXPECT_EQ(gradient.stops[1].ratio, 127.5);
    // The fill is inset by 1 on all four sides of the 100 by 40 button: 100 − 2 = 98 and 40 − 2 =
    // 38.
    EXPECT_EQ(commands[1], Graphics::Command(Graphics::DrawRoundRect{1, 1, 98, 38, 10, 10}));
    EXPECT_EQ(skin.border()->name(), "");  // the framework's own picture
    const auto restBorder = skin.border();

    press(*root, *button);
    const auto* flat = std::get_if<Graphics::BeginFill>(&skin.graphics().commands()[0]);
    // std::get throws if the fill is still a gradient, so this also proves that the press changed
    // the kind of fill.
    EXPECT_EQ(std::get<SolidFill>(flat->fill).color, 0x808080u);
    EXPECT_NE(skin.border(), restBorder);

    const Label& label = *skin.labelDisplay();
    const Label& shadow = *skin.labelDisplayShadow();
    EXPECT_EQ(shadow.y(), label.y() + 1);
    EXPECT_EQ(shadow.x(), label.x());
    EXPECT_EQ(shadow.displayedText(), label.displayedText());
}

TEST_F(ButtonSkins, AShareButtonIsA36SquareShowingTheBitmapOfItsDensity) {
    struct Case {
        double dpi;
        std::string expected;
    };
    // Densities 640 and 120 both end at the 160 bitmap, while 320 and 240 have their own. The
    // shown size stays 36 whichever bitmap is picked.
    for (const Case& c : {Case{320, "EmailButtonSkin_up320"}, Case{640, "EmailButtonSkin_up160"},
                          Case{120, "EmailButtonSkin_up160"}, Case{240, "EmailButtonSkin_up240"}}) {
        runtime.stage().setDpi(c.dpi);
        auto button = place(buttonWith<EmailButtonSkin>());
        EXPECT_EQ(button->preferredWidth(), 36);
        EXPECT_EQ(button->preferredHeight(), 36);
        EXPECT_EQ(skinOf(*button).border()->name(), c.expected);
        EXPECT_DOUBLE_EQ(skinOf(*button).border()->width(), 36);
        EXPECT_TRUE(button->skin()->graphics().empty());
        root->removeChildren();
    }
    runtime.stage().setDpi(480);
    auto twitter = place(buttonWith<TwitterButtonSkin>());
    auto facebook = place(buttonWith<FacebookButtonSkin>());
    // One of two share buttons is pressed, to show that the change of bitmap stays with that
    // button.
    press(*root, *facebook);
    EXPECT_EQ(skinOf(*twitter).border()->name(), "TwitterButtonSkin_up480");
    EXPECT_EQ(skinOf(*facebook).border()->name(), "FacebookButtonSkin_down480");
}

TEST_F(ButtonSkins, TheDpiButtonMeasuresAsTheStandardSkinAtFactorOne) {
    auto standard = place(std::make_shared<Button>());
    auto scaled = place(buttonWith<DPIButtonSkin>());
    standard->setLabel("Label");
    scaled->setLabel("Label");
    UIComponent::validateNow();
    EXPECT_EQ(standard->preferredWidth(), scaled->preferredWidth());
    EXPECT_EQ(standard->preferredHeight(), scaled->preferredHeight());
}

TEST_F(ButtonSkins, TheApplicationStyleSheetDressesControlsByKindAndByStyleName) {
    ApplicationStyleSheet::apply();
    auto plain = place(std::make_shared<Button>());
    auto share = std::make_shared<Button>();
    share->setStyleName(ApplicationStyleSheet::TWITTER_BUTTON);
    place(share);
    // The cast gives null for a skin of another type, so these two checks pin down which class the
    // style sheet chose.
    EXPECT_TRUE(std::dynamic_pointer_cast<DPIButtonSkin>(plain->skin()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TwitterButtonSkin>(share->skin()));
}
