/*
 * Drives the controls with pointer presses, moves and releases sent to the root, and reads back
 * their values, geometry and skin states. Where CHANGE is counted, the rule is the same: the
 * user's action sends it, while the same change made from code does not. Skin states and layout
 * are brought up to date with validateNow before they are read after a change, and movements that
 * take time run on runtime.advance.
 */
#include "ViewTestSupport.hpp"

#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/ToggleButton.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewEvents.hpp"

using namespace platform;

namespace {

class Controls : public ViewTest {
protected:
    // Counts the events of a type sent on a component.
    int& count(UIComponent& component, const std::string& type) {
        // A reference into a std::map stays valid when other keys are added, so the listener and
        // the test can both keep it. Counts go by type: two components counted for the same type
        // in one test would share a counter.
        int& n = counters[type];
        component.addEventListener(type, [&n](const Event&) { ++n; });
        return n;
    }
    std::map<std::string, int> counters;
};

Point centreOf(const UIComponent& c) { return c.localToGlobal({c.layoutWidth() / 2, c.layoutHeight() / 2}); }

}  // namespace

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItselfAndEnabled) {
    auto button = std::make_shared<Button>();
    button->setLabel("Save");
    place(button, 10, 10);
    int& clicks = count(*button, ViewEvents::BUTTON_CLICK);
    const Point c = centreOf(*button);

    root->pointerDown(c.x, c.y);
    UIComponent::validateNow();
    EXPECT_EQ(button->skin()->currentState(), "down");
    // Dragging off the button already lifts it, and the release out there sends no click.
    root->pointerMove(300, 400);
    EXPECT_EQ(button->skin()->currentState(), "up");
    root->pointerUp(300, 400);
    EXPECT_EQ(clicks, 0);

    tap(c.x, c.y);
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    UIComponent::validateNow();
    EXPECT_EQ(button->skin()->currentState(), "disabled");
    tap(c.x, c.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonMeasuresFromItsLabelAndPaddingsAndShortensALongLabel) {
    auto button = std::make_shared<Button>();
    button->setLabel("OK");
    place(button);
    const Label& label = *button->labelDisplay();
    // The label plus 20 pixels of paddings, but no less than 32 wide and 43 high: a label 40 wide
    // gives 60, one 8 wide gives 32.
    EXPECT_DOUBLE_EQ(button->preferredWidth(), std::max(32.0, label.preferredWidth() + 20));
    EXPECT_DOUBLE_EQ(button->preferredHeight(), std::max(43.0, label.preferredHeight() + 20));

    button->setLabel("A label far too long for a narrow button");
    button->setWidth(80);
    UIComponent::validateNow();
    EXPECT_TRUE(label.isTruncated());
    EXPECT_EQ(label.displayedText().substr(label.displayedText().size() - 3), "...");
    // Shortening touches only the displayed text, so the whole label comes back once there is
    // room.
    button->setWidth(2000);
    UIComponent::validateNow();
    EXPECT_FALSE(label.isTruncated());
    EXPECT_EQ(label.displayedText(), "A label far too long for a narrow button");
}

// A control given its style name once it is on screen wears the skin of that style; a skin set from
// code stays whatever the style name.
TEST_F(Controls, AControlStyledAfterItWasAddedWearsTheSkinOfItsStyle) {
    class PictureSkin : public Skin {};
    StyleSheet::application().setSkin("pictureButton", [] { return std::make_shared<PictureSkin>(); });
    auto styled = place(std::make_shared<Button>());
    ASSERT_FALSE(std::dynamic_pointer_cast<PictureSkin>(styled->skin()));
    styled->setStyleName("pictureButton");
    // There is no validateNow in between: setStyleName itself swaps the skin, and the new one must
    // also be attached as a child.
    EXPECT_TRUE(std::dynamic_pointer_cast<PictureSkin>(styled->skin()));
    EXPECT_TRUE(styled->isChild(styled->skin().get()));

    auto own = std::make_shared<Skin>();
    auto fixed = place(std::make_shared<Button>());
    fixed->setSkin(own);
    fixed->setStyleName("pictureButton");
    EXPECT_EQ(fixed->skin(), own);
}

TEST_F(Controls, AToggleButtonTogglesOnTheUsersClickOnly) {
    auto toggle = std::make_shared<ToggleButton>();
    place(toggle);
    int& changes = count(*toggle, ViewEvents::CHANGE);
    toggle->setSelected(true);
    UIComponent::validateNow();
    EXPECT_EQ(toggle->skin()->currentState(), "upAndSelected");
    EXPECT_EQ(changes, 0);
    const Point c = centreOf(*toggle);
    tap(c.x, c.y);
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, AButtonBarSelectsTheTappedButtonAndSendsChangeOnlyForTheUser) {
    auto bar = std::make_shared<ButtonBar>();
    bar->setItems({{"Male", {}}, {"Female", {}}, {"Other", {}}});
    bar->setWidth(300);
    place(bar);
    int& changes = count(*bar, ViewEvents::CHANGE);
    ASSERT_EQ(bar->buttonCount(), 3u);
    // Three buttons share the 300 pixels equally, 100 each, so the second starts at 100.
    EXPECT_DOUBLE_EQ(bar->buttonAt(0)->layoutWidth(), 100);
    EXPECT_DOUBLE_EQ(bar->buttonAt(1)->x(), 100);

    bar->setSelectedIndex(0);
    EXPECT_TRUE(bar->buttonAt(0)->selected());
    EXPECT_EQ(changes, 0);

    const Point second = centreOf(*bar->buttonAt(1));
    tap(second.x, second.y);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_FALSE(bar->buttonAt(0)->selected());
    EXPECT_TRUE(bar->buttonAt(1)->selected());
    EXPECT_EQ(changes, 1);
    tap(second.x, second.y);  // already selected
    EXPECT_EQ(changes, 1);
}

// Labels of fractional widths: a bar at its own measured width rounds each button's edges to whole
// pixels, and none of the buttons may end up narrower than its label.
TEST_F(Controls, AButtonBarAtItsMeasuredWidthShowsEveryLabelWhole) {
    auto bar = std::make_shared<ButtonBar>();
    bar->setItems({{"14 months", {}}, {"10 months", {}}, {"12 months", {}}});
    place(bar);
    for (size_t index = 0; index < bar->buttonCount(); ++index) {
        const auto label = bar->buttonAt(index)->labelDisplay();
        EXPECT_FALSE(label->isTruncated()) << label->text() << " shows as " << label->displayedText();
    }
}

TEST_F(Controls, AToggleSwitchToggledByATapSlidesAndSendsChange) {
    auto toggle = std::make_shared<ToggleSwitch>();
    place(toggle, 20, 20);
    int& changes = count(*toggle, ViewEvents::CHANGE);
    int& moves = count(*toggle, ViewEvents::THUMB_POSITION_CHANGE);
    auto thumb = toggle->skin()->part("thumb");
    auto track = toggle->skin()->part("track");
    EXPECT_EQ(thumb->x(), track->x());

    const Point c = centreOf(*toggle);
    tap(c.x, c.y);
    // The selection and CHANGE come at once with the tap; only the thumb takes time, sliding in
    // several steps.
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(toggle->skin()->currentState(), "upAndSelected");
    runtime.advance(200);
    EXPECT_EQ(toggle->thumbPosition(), 1);
    EXPECT_GT(moves, 1);
    EXPECT_DOUBLE_EQ(thumb->x(), track->x() + track->width() - thumb->width());

    // Set from code, the thumb is at its end at once, without a slide.
    toggle->setSelected(false);
    EXPECT_EQ(toggle->thumbPosition(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, AToggleSwitchDraggedPastHalfwaySettlesOnTheNearerEnd) {
    auto toggle = std::make_shared<ToggleSwitch>();
    place(toggle, 20, 20);
    int& changes = count(*toggle, ViewEvents::CHANGE);
    const Point c = centreOf(*toggle);
    // The press is 25 pixels left of the centre, on the off side, and the release 10 pixels right
    // of it. The half in which the thumb is let go decides, and CHANGE is sent once for the whole
    // drag.
    root->pointerDown(c.x - 25, c.y);
    UIComponent::validateNow();
    EXPECT_EQ(toggle->skin()->currentState(), "down");
    root->pointerMove(c.x - 10, c.y);
    EXPECT_GT(toggle->thumbPosition(), 0.3);
    root->pointerMove(c.x + 10, c.y);
    root->pointerUp(c.x + 10, c.y);
    runtime.advance(200);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 1);
    EXPECT_EQ(changes, 1);

    // A drag back short of halfway leaves it on.
    root->pointerDown(c.x, c.y);
    // This short drag must not be taken for a tap, which would switch the control off.
    root->pointerMove(c.x - 8, c.y);
    root->pointerUp(c.x - 8, c.y);
    runtime.advance(200);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ASliderReportsWhileDraggedAndWhenLetGoButNotWhenSetFromCode) {
    auto slider = std::make_shared<HSlider>();
    slider->setMinimum(100);
    slider->setMaximum(200);
    slider->setWidth(229);  // the thumb travels 200 pixels
    place(slider, 0, 100);
    int& changes = count(*slider, ViewEvents::CHANGE);
    int& ends = count(*slider, ViewEvents::CHANGE_END);
    auto thumb = slider->thumb();
    EXPECT_EQ(thumb->x(), 0);

    slider->setValue(150);
    // The range of 100 spans 200 pixels of travel, so 150 puts the thumb at 50 / 100 * 200 = 100.
    // The 1000 set next is limited to the maximum.
    EXPECT_DOUBLE_EQ(thumb->x(), 100);
    slider->setValue(1000);
    EXPECT_EQ(slider->value(), 200);
    EXPECT_EQ(changes + ends, 0);

    slider->setValue(150);
    const Point grab = centreOf(*thumb);
    root->pointerDown(grab.x, grab.y);
    root->pointerMove(grab.x + 20, grab.y);
    EXPECT_EQ(slider->value(), 160);
    // 21 pixels are worth 10.5, so 160.5 goes to the step at 161. The pointer is also 40 pixels
    // lower, away from the thumb, and the drag still goes on.
    root->pointerMove(grab.x + 21, grab.y + 40);
    EXPECT_EQ(slider->value(), 161);  // a step of 1 from the minimum
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ends, 0);
    root->pointerUp(grab.x + 21, grab.y);
    EXPECT_EQ(ends, 1);
}

TEST_F(Controls, ATapOnTheSliderTrackCentresTheThumbThere) {
    auto slider = std::make_shared<HSlider>();
    slider->setMinimum(0);
    slider->setMaximum(200);
    slider->setWidth(229);
    place(slider);
    int& changes = count(*slider, ViewEvents::CHANGE);
    int& ends = count(*slider, ViewEvents::CHANGE_END);
    // The thumb is 229 - 200 = 29 pixels wide, so centring it on 164.5 puts its left edge at 150.
    // With 200 pixels of travel for a range of 200, the value is 150 too.
    const Point on = slider->track()->localToGlobal({164.5, 4});
    tap(on.x, on.y);
    EXPECT_EQ(slider->value(), 150);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
}
