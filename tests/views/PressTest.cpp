// Who a press belongs to: the control it started on while it stays a tap, the container that scrolls
// or turns a page once it drags, and a control whose own part slides (a switch's or a slider's thumb)
// while that part moves.
#include "ViewTestSupport.hpp"

#include "platform/views/Button.hpp"
#include "platform/views/DateSpinner.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/List.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewEvents.hpp"

#include <functional>
#include <vector>

using namespace platform;

namespace {

// A scroller 200 high over content 600 high holding a button, a switch and a slider.
class Presses : public ViewTest {
protected:
    // Content 600 high in a scroller of 200 leaves 400 to scroll, so a vertical drag has somewhere
    // to go. The slider's range of 200 over 200 pixels of travel makes one pixel one unit of
    // value.
    Presses() {
        content->setHeight(600);
        button->setLabel("Save");
        slider->setMinimum(0);
        slider->setMaximum(200);
        slider->setWidth(229);  // the thumb travels 200 pixels
        content->addElement(button)->moveTo(10, 20);
        content->addElement(toggle)->moveTo(10, 80);
        content->addElement(slider)->moveTo(10, 140);
        scroller->setContent(content);
        scroller->setWidth(320);
        scroller->setHeight(200);
        place(scroller);
        // One counter serves all three controls and all three event types, so a zero proves that
        // none of them reported anything.
        for (const auto& control : std::vector<std::shared_ptr<UIComponent>>{button, toggle, slider})
            for (const auto& type : {ViewEvents::BUTTON_CLICK, ViewEvents::CHANGE, ViewEvents::CHANGE_END})
                control->addEventListener(type, [this](const Event&) { ++userChanges; });
    }
    // The centre in stage coordinates, where the pointer acts. It shifts as the content scrolls,
    // so it has to be computed anew after each scroll.
    static Point centreOf(const UIComponent& c) { return c.localToGlobal({c.layoutWidth() / 2, c.layoutHeight() / 2}); }
    // A point on the slider's track, away from its thumb.
    Point onTheTrack() const { return slider->track()->localToGlobal({164.5, 4}); }

    std::shared_ptr<Scroller> scroller = std::make_shared<Scroller>();
    std::shared_ptr<UIComponent> content = std::make_shared<UIComponent>();
    std::shared_ptr<Button> button = std::make_shared<Button>();
    std::shared_ptr<ToggleSwitch> toggle = std::make_shared<ToggleSwitch>();
    std::shared_ptr<HSlider> slider = std::make_shared<HSlider>();
    int userChanges = 0;
};

// Shows a button in the middle of each page.
class ButtonPage : public ItemRenderer {
public:
    ButtonPage() {
        button->setLabel("Open");
        addElement(button);
    }
    std::shared_ptr<Button> button = std::make_shared<Button>();

protected:
    // Gives the button its preferred size and centres it, so on a page of 320 by 200 the point
    // (160, 100) lies on it.
    void updateDisplayList(double width, double height) override {
        button->setLayoutSize(button->preferredWidth(), button->preferredHeight());
        button->moveTo((width - button->preferredWidth()) / 2, (height - button->preferredHeight()) / 2);
    }
};

}  // namespace

TEST_F(Presses, ADragThatScrollsIsNoTapOfTheControlItStartedOnWhileATapStillIs) {
    // The starting points are functions because the controls move with the content: each is
    // evaluated only after the scroller is back at the top.
    const std::vector<std::pair<const char*, std::function<Point()>>> starts = {
        {"button", [this] { return centreOf(*button); }},
        {"switch", [this] { return centreOf(*toggle); }},
        {"slider track", [this] { return onTheTrack(); }},
    };
    for (const auto& [name, start] : starts) {
        scroller->scrollToTop();
        const Point from = start();
        drag(from.x, from.y, from.x + 3, from.y - 60);
        // Half a second on the loop's clock lets any movement or late event after the release show
        // itself before the exact checks.
        runtime.advance(500);
        EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 60) << name;
        EXPECT_EQ(userChanges, 0) << name;
    }
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(button->skin()->currentState(), "up");

    // The last drag left the content scrolled by 60; the taps begin from the top again.
    scroller->scrollToTop();
    for (const auto& [name, start] : starts) {
        const Point at = start();
        tap(at.x, at.y);
    }
    EXPECT_TRUE(toggle->selected());
    // The track point is at 164.5 and the thumb is 229 - 200 = 29 wide. Centred on the point, its
    // left edge is at 164.5 - 14.5 = 150, which is the value.
    EXPECT_EQ(slider->value(), 150);
    EXPECT_EQ(userChanges, 4);  // the click, the switch's change, the slider's change and its end
}

TEST_F(Presses, AThumbThatSlidesKeepsTheScrollerStill) {
    Point from = centreOf(*toggle);
    root->pointerDown(from.x, from.y);
    // The sideways move comes first and gives the press to the thumb. The 30 pixels upwards that
    // follow would otherwise scroll the content.
    root->pointerMove(from.x + 10, from.y);
    root->pointerMove(from.x + 25, from.y - 30);
    root->pointerUp(from.x + 25, from.y - 30);
    runtime.advance(500);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);

    from = centreOf(*slider->thumb());
    root->pointerDown(from.x, from.y);
    root->pointerMove(from.x + 10, from.y);
    root->pointerMove(from.x + 20, from.y);
    UIComponent::validateNow();
    EXPECT_EQ(slider->thumb()->skin()->currentState(), "down");  // it is still the thumb's press
    root->pointerMove(from.x + 40, from.y - 30);
    root->pointerUp(from.x + 40, from.y - 30);
    // Only the horizontal distance counts: 40 pixels from the thumb's centre give 40, whatever the
    // height of the release.
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ViewTest, ADateSpinnerTurnedByADragKeepsItsScrollerStill) {
    auto scroller = std::make_shared<Scroller>();
    auto spinner = std::make_shared<DateSpinner>();
    spinner->setSelectedDate(DateSpinner::dateOf(2008, 1, 20));
    scroller->setContent(spinner);
    scroller->setWidth(240);
    scroller->setHeight(60);  // the spinner is taller: the scroller could move
    place(scroller);
    // Dragging 45 pixels up turns the day wheel one row on, from 20 to 21. The scroller, only 60
    // high, could have taken the same movement.
    drag(40, 50, 40, 5);
    EXPECT_EQ(spinner->day(), 21);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(Presses, APressThatMovesUpOrDownIsNoTapOfASwitchOrASliderEvenOutsideAScroller) {
    // A disabled scroller cannot claim the drag, so the controls themselves have to see that 20
    // pixels of vertical movement is no tap.
    scroller->setEnabled(false);
    for (const Point from : {centreOf(*toggle), onTheTrack()}) drag(from.x, from.y, from.x, from.y + 20);
    runtime.advance(500);
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->skin()->currentState(), "up");
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(userChanges, 0);
}

TEST_F(ViewTest, ASwipeThatTurnsAPageIsNoTapOfTheButtonItStartedOn) {
    auto pages = std::make_shared<List>();
    pages->setDataProvider(ListDataProvider::of({std::any(0), std::any(1), std::any(2)}));
    int clicks = 0;
    pages->setItemRenderer([&clicks] {
        auto page = std::make_shared<ButtonPage>();
        page->button->addEventListener(ViewEvents::BUTTON_CLICK, [&clicks](const Event&) { ++clicks; });
        return page;
    });
    pages->setOrientation(List::Orientation::Horizontal);
    // An item size of 0 makes each page fill the view, here 320 wide.
    pages->setItemSize(0);
    pages->setPageScrollingEnabled(true);
    pages->setWidth(320);
    pages->setHeight(200);
    place(pages);

    // Starts on the button in the middle of the first page and moves 120 pixels left, more than a
    // quarter of the page (80), so the list settles on the next one.
    drag(160, 100, 40, 100);
    runtime.advance(1000);
    EXPECT_EQ(pages->currentPage(), 1u);
    EXPECT_EQ(clicks, 0);
    // The same spot now holds the second page's button, as the turn has ended. Its click shows
    // that the button does respond there, which gives the zero above its meaning.
    tap(160, 100);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pages->currentPage(), 1u);
}
