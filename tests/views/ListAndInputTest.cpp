#include "ViewTestSupport.hpp"

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/views/DateSpinner.hpp"
#include "platform/views/BusyIndicator.hpp"
#include "platform/views/List.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/TextInput.hpp"
#include "platform/views/ViewEvents.hpp"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Shows an int item; counts how often it was handed data.
class CountingRenderer : public ItemRenderer {
public:
    explicit CountingRenderer(int& renders) : _renders(renders) {}
    int shown() const { return std::any_cast<int>(data()); }

protected:
    void dataChanged() override { ++_renders; }

private:
    int& _renders;
};

class Lists : public ViewTest {
protected:
    std::shared_ptr<List> makeList(size_t count, double itemSize = 79) {
        auto list = std::make_shared<List>();
        std::vector<std::any> items;
        for (size_t i = 0; i < count; ++i) items.emplace_back(static_cast<int>(i));
        list->setDataProvider(ListDataProvider::of(items));
        list->setItemRenderer([this] { return std::make_shared<CountingRenderer>(renders); });
        list->setItemSize(itemSize);
        list->setWidth(320);
        list->setHeight(200);
        return place(list);
    }
    int shownAt(const List& list, size_t index) {
        auto renderer = list.rendererAt(index);
        return renderer ? static_cast<CountingRenderer&>(*renderer).shown() : -1;
    }
    int renders = 0;
};

// A scroller 200 high over content 500 high.
class Scrollers : public ViewTest {
protected:
    Scrollers() {
        content->setHeight(500);
        scroller->setContent(content);
        scroller->setWidth(320);
        scroller->setHeight(200);
        place(scroller);
    }
    std::shared_ptr<Scroller> scroller = std::make_shared<Scroller>();
    std::shared_ptr<UIComponent> content = std::make_shared<UIComponent>();
};

// A spinner 240 wide on 31 January 2008, the latest date 26 December 2008, counting its changes.
class Spinners : public ViewTest {
protected:
    Spinners() {
        spinner->setWidth(240);
        spinner->setMaxDate(DateSpinner::dateOf(2008, 12, 26));
        spinner->setSelectedDate(DateSpinner::dateOf(2008, 1, 31));
        place(spinner);
        spinner->addEventListener(ViewEvents::CHANGE, [this](const Event&) { ++changes; });
    }
    std::shared_ptr<DateSpinner> spinner = std::make_shared<DateSpinner>();
    int changes = 0;
};

}  // namespace

TEST_F(Lists, OnlyTheItemsInViewHaveRenderersAndScrollingReusesThem) {
    auto list = makeList(100);
    EXPECT_EQ(shownAt(*list, 0), 0);
    EXPECT_EQ(shownAt(*list, 2), 2);
    EXPECT_EQ(list->rendererAt(3), nullptr);  // 3 × 79 = 237 > 200
    list->setScrollPosition(79 * 50);
    EXPECT_EQ(shownAt(*list, 50), 50);
    EXPECT_EQ(list->rendererAt(0), nullptr);
    EXPECT_EQ(list->rendererAt(50)->y() + list->rendererAt(50)->parent()->y(), 0);
    list->setScrollPosition(1e9);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 79 * 100 - 200);
}

TEST_F(Lists, ATapSelectsTheRowUnderItAndADragScrollsInstead) {
    auto list = makeList(10);
    int changes = 0;
    list->addEventListener(ViewEvents::CHANGE, [&](const Event&) { ++changes; });
    tap(100, 79 + 10);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(list->rendererAt(1)->selected());
    EXPECT_EQ(changes, 1);

    drag(100, 150, 100, 50);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 100);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    drag(100, 150, 160, 150);  // sideways: neither a scroll nor a tap
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 100);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);

    list->clearSelection();
    list->setSelectedIndex(4);
    EXPECT_EQ(changes, 1);
}

TEST_F(Lists, ARefreshRendersTheShownItemsAgain) {
    auto list = makeList(5);
    const int before = renders;
    list->refresh();
    EXPECT_EQ(renders - before, 3);
}

TEST_F(Lists, PagesFillTheViewAndASwipeSettlesOnTheNextPage) {
    auto list = makeList(4, 0);
    list->setOrientation(List::Orientation::Horizontal);
    list->setPageScrollingEnabled(true);
    UIComponent::validateNow();
    EXPECT_DOUBLE_EQ(list->rendererAt(0)->layoutWidth(), 320);
    drag(250, 100, 150, 100);  // less than a page, more than a quarter
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 320);
    EXPECT_EQ(list->currentPage(), 1u);
    drag(150, 100, 120, 100);  // too short: back to the same page
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 320);
    list->ensureIndexIsVisible(3);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 960);
}

TEST_F(Lists, TheWheelScrollsRowsAndTurnsPagesANotchAPage) {
    auto rows = makeList(10);
    root->wheel(100, 100, 0, 2 * WheelEvent::NOTCH_PIXELS, true);
    EXPECT_DOUBLE_EQ(rows->scrollPosition(), 96);
    root->removeChildren();

    auto pages = makeList(4, 0);
    pages->setOrientation(List::Orientation::Horizontal);
    pages->setPageScrollingEnabled(true);
    UIComponent::validateNow();
    root->wheel(100, 100, 0, WheelEvent::NOTCH_PIXELS, true);  // an ordinary wheel turns vertically
    runtime.advance(400);
    EXPECT_EQ(pages->currentPage(), 1u);
    root->wheel(100, 100, 0, WheelEvent::NOTCH_PIXELS, true);
    runtime.advance(100);
    root->wheel(100, 100, 0, WheelEvent::NOTCH_PIXELS, true);  // before the turn has ended
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 960);
    root->wheel(100, 100, 0, WheelEvent::NOTCH_PIXELS, true);  // past the last page
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 960);
}

// A touchpad's scroll moves the pages as a finger does and settles like a release once it pauses.
TEST_F(Lists, ATouchpadScrollSettlesOnAPageOnceItPauses) {
    auto pages = makeList(4, 0);
    pages->setOrientation(List::Orientation::Horizontal);
    pages->setPageScrollingEnabled(true);
    UIComponent::validateNow();
    for (int step = 0; step < 5; ++step) {
        root->wheel(100, 100, 20, 0, false);
        runtime.advance(20);
    }
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 100);
    runtime.advance(List::WHEEL_PAUSE_MS + List::PAGE_SNAP_MS + 50);
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 320);  // more than a quarter page: the next one
    root->wheel(100, 100, 40, 0, false);
    runtime.advance(List::WHEEL_PAUSE_MS + List::PAGE_SNAP_MS + 50);
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 320);  // less: back
    root->wheel(100, 100, 0, 200, false);  // up or down on the touchpad is not sideways
    runtime.advance(List::WHEEL_PAUSE_MS + List::PAGE_SNAP_MS + 50);
    EXPECT_DOUBLE_EQ(pages->scrollPosition(), 320);
}

TEST_F(ViewTest, ATextInputTakesTypedKeysOnlyWhileFocused) {
    auto input = std::make_shared<TextInput>();
    input->setPrompt("Comment");
    place(input, 10, 10);
    int changes = 0, enters = 0, focusOuts = 0;
    input->addEventListener(ViewEvents::CHANGE, [&](const Event&) { ++changes; });
    input->addEventListener(ViewEvents::ENTER, [&](const Event&) { ++enters; });
    input->addEventListener(ViewEvents::FOCUS_OUT, [&](const Event&) { ++focusOuts; });

    root->keyDown('x', 'x');
    EXPECT_EQ(input->text(), "");
    tap(20, 20);
    EXPECT_TRUE(input->hasFocus());
    for (uint32_t c : {0x47u, 0xE9u, 0x20ACu}) root->keyDown(c, c);
    EXPECT_EQ(input->text(), "G\xC3\xA9\xE2\x82\xAC");
    root->keyDown(TextInput::BACKSPACE);
    EXPECT_EQ(input->text(), "G\xC3\xA9");
    root->keyDown(KeyboardEvent::ENTER);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(enters, 1);

    input->setText("from code");
    EXPECT_EQ(changes, 4);
    tap(300, 450);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(focusOuts, 1);
}

TEST_F(Spinners, ADateSpinnerTurnsItsWheelsWithinItsBoundsAndReportsOnlyTheUser) {
    EXPECT_EQ(changes, 0);

    tap(120, 100);  // month wheel, row below: February, day clamped to 29 (2008 is a leap year)
    EXPECT_EQ(spinner->month(), 2);
    EXPECT_EQ(spinner->day(), 29);
    EXPECT_EQ(changes, 1);

    tap(200, 100);  // year 2009 is beyond the latest date
    EXPECT_EQ(spinner->year(), 2008);
    EXPECT_EQ(spinner->selectedDate(), DateSpinner::dateOf(2008, 12, 26));
    EXPECT_EQ(changes, 2);

    drag(40, 60, 40, 145);  // the day wheel dragged two rows down
    EXPECT_EQ(spinner->day(), 24);
    spinner->setSelectedDate(DateSpinner::dateOf(2020, 1, 1));
    EXPECT_EQ(spinner->year(), 2008);
}

// The wheel under the pointer turns: down brings the later values, as in a list scrolled down.
TEST_F(Spinners, ADateSpinnerTurnsTheWheelUnderThePointerWithTheMouseWheel) {
    int reachedTheRoot = 0;
    root->addEventListener(WheelEvent::MOUSE_WHEEL, [&](const Event&) { ++reachedTheRoot; });

    root->wheel(120, 60, 0, WheelEvent::NOTCH_PIXELS, true);  // the month wheel, a notch down
    EXPECT_EQ(spinner->month(), 2);
    EXPECT_EQ(spinner->day(), 29);
    root->wheel(200, 60, 0, -2 * WheelEvent::NOTCH_PIXELS, true);  // the year wheel, two notches up
    EXPECT_EQ(spinner->year(), 2006);
    EXPECT_EQ(spinner->day(), 28);
    for (int i = 0; i < 3; ++i) root->wheel(40, 60, 0, -DateSpinner::ROW_HEIGHT / 2, false);  // a touchpad
    EXPECT_EQ(spinner->day(), 27);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(reachedTheRoot, 0);

    spinner->setSelectedDate(DateSpinner::dateOf(2008, 12, 26));
    root->wheel(200, 60, 0, WheelEvent::NOTCH_PIXELS, true);  // past the latest date: left to the containers
    EXPECT_EQ(spinner->year(), 2008);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(reachedTheRoot, 1);
}

TEST_F(Scrollers, AScrollerMovesItsContentWithADragWithinItsLength) {
    EXPECT_DOUBLE_EQ(content->layoutWidth(), 320);
    drag(100, 150, 100, 50);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(content->y(), -100);
    scroller->setVerticalScrollPosition(1000);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 300);
    scroller->scrollToTop();
    EXPECT_EQ(content->y(), 0);
}

// The wheel scrolls the innermost scroller that can still move; what it cannot move goes on up.
TEST_F(Scrollers, TheWheelScrollsAScrollerAndPassesOnWhatItCannotScroll) {
    int reachedTheRoot = 0;
    root->addEventListener(WheelEvent::MOUSE_WHEEL, [&](const Event&) { ++reachedTheRoot; });
    root->wheel(100, 100, 0, WheelEvent::NOTCH_PIXELS, true);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), WheelEvent::NOTCH_PIXELS);
    root->wheel(100, 100, 0, 1000, false);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 300);
    EXPECT_EQ(reachedTheRoot, 0);
    root->wheel(100, 100, 0, 10, false);  // at the end already
    EXPECT_EQ(reachedTheRoot, 1);
}

// The indicator of a flash lies along the right edge, follows the content from the top to the bottom
// end, stays a moment and fades out on the loop's clock.
TEST_F(Scrollers, AFlashedIndicatorFollowsTheScrollPositionThenFadesOut) {
    const auto& indicator = *scroller->scrollIndicator();
    EXPECT_FALSE(scroller->scrollIndicatorShown());
    scroller->flashScrollIndicator();
    UIComponent::validateNow();
    ASSERT_TRUE(scroller->scrollIndicatorShown());
    const Rectangle atTop = indicator.getBounds(scroller.get());
    EXPECT_GT(atTop.x, 310);
    EXPECT_LE(atTop.right(), 320);
    EXPECT_GE(atTop.y, 0);
    EXPECT_LT(atTop.height, 200 * 0.5);  // a good part of the content lies below

    scroller->setVerticalScrollPosition(scroller->maxVerticalScrollPosition());
    const Rectangle atEnd = indicator.getBounds(scroller.get());
    EXPECT_GT(atEnd.y, atTop.bottom());
    EXPECT_LE(atEnd.bottom(), 200);

    runtime.advance(static_cast<uint64_t>(Scroller::INDICATOR_SHOWN_MS));
    EXPECT_TRUE(scroller->scrollIndicatorShown());
    runtime.advance(static_cast<uint64_t>(Scroller::INDICATOR_FADE_MS / 2));
    EXPECT_TRUE(scroller->scrollIndicatorShown());
    EXPECT_LT(indicator.alpha(), 1);
    runtime.advance(static_cast<uint64_t>(Scroller::INDICATOR_FADE_MS / 2));
    EXPECT_FALSE(scroller->scrollIndicatorShown());
}

// Content whose measured height changes, as a column of texts does when its texts are set.
class MeasuredContent : public UIComponent {
public:
    void setContentHeight(double height) {
        _height = height;
        invalidateSize();
    }

protected:
    void measure() override { setMeasuredSize(0, _height); }

private:
    double _height = 0;
};

// Whether the indicator shows is decided by the content as laid out: content that grows past the
// scroller during a flash brings it, content that fits takes it away.
TEST_F(Scrollers, AFlashShowsTheIndicatorOnlyWhileTheContentIsTallerThanTheScroller) {
    auto measured = std::make_shared<MeasuredContent>();
    measured->setContentHeight(200);
    scroller->setContent(measured);
    UIComponent::validateNow();
    scroller->flashScrollIndicator();
    UIComponent::validateNow();
    EXPECT_FALSE(scroller->scrollIndicatorShown());
    measured->setContentHeight(201);
    UIComponent::validateNow();
    EXPECT_TRUE(scroller->scrollIndicatorShown());
    measured->setContentHeight(150);
    UIComponent::validateNow();
    EXPECT_FALSE(scroller->scrollIndicatorShown());
}

TEST_F(ViewTest, ABusyIndicatorTurnsOnlyWhileShown) {
    auto busy = place(std::make_shared<BusyIndicator>());
    runtime.advance(BusyIndicator::STEP_MS * 3);
    EXPECT_EQ(busy->step(), 3);
    busy->setVisible(false);
    runtime.advance(BusyIndicator::STEP_MS * 3);
    EXPECT_EQ(busy->step(), 3);
}
