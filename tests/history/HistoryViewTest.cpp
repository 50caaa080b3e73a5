/*
 * Drives the History tab through a navigator and checks which measure type it shows, which state
 * it is in and whether the display may turn by itself. The tests store measures first and then
 * open the tab, because the view settles on its type when it is entered; measures stored later
 * show after a tab switch. Navigation and turns are followed by settle(), so that the view has
 * reacted before anything is read. The back-button flag and the last measure type live in the
 * ApplicationGlobalModel singleton, which the view and the tests share.
 */
#include <gtest/gtest.h>

#include "HistoryFixture.hpp"
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/storage/WallClock.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/List.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "views/history/DetailHistoryView.hpp"
#include "views/history/HistoryView.hpp"

namespace history_tests {
namespace {

using Orientation = platform::DisplayOrientation;
constexpr double DAY_MS = 24 * 3600 * 1000.0;

class HistoryViewTest : public HistoryFixture {
protected:
    HistoryViewTest() {
        app.setProfile(30, GendersEnum::MALE);
        // Member initialisers run before the constructor body, so tabs already holds a navigator
        // here although it is declared last in the class.
        ApplicationGlobalModel::getInstance().setMainTabbedViewNavigator(tabs);
    }

    // Opens the History tab, as the tab bar's first choice of it does.
    std::shared_ptr<HistoryView> open() {
        navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
        settle();
        return history();
    }
    std::shared_ptr<HistoryView> history() const {
        // Null while another view is on top, such as the detail page. Comparing history() with an
        // earlier pointer therefore checks both that the page was left and that the same view
        // instance came back.
        return std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
    }
    // Leaves the tab and comes back.
    void switchTabsAndBack() {
        // Leaving is settled on its own, so that what the view does on exit is finished before it
        // is entered again.
        navigator->setActive(false);
        settle();
        navigator->setActive(true);
        settle();
    }
    // A measure taken the given number of days before today.
    void storeMeasureDaysAgo(int type, int value, int days) {
        // The clock stands still at the past instant only while the measure is stored. For 30 days
        // that is 30 * 86,400,000 = 2,592,000,000 ms before now. The second setForTests call puts
        // the clock back on the fixture's time; without it the view would take the past day for
        // today.
        const double then = screens_tests::ScreensFixture::nowMs() - days * DAY_MS;
        platform::WallClock::setForTests([then] { return then; });
        app.storeMeasure(type, value);
        platform::WallClock::setForTests([] { return screens_tests::ScreensFixture::nowMs(); });
    }
    void turn(const std::string& orientation) {
        orientationService.turn(orientation);
        settle();
    }
    // A type set here decides what the view opens on, even when measures of the other type exist.
    void setLastMeasureType(int type) { ApplicationGlobalModel::getInstance().setLastMeasureType(type); }

    platform::VirtualDisplayOrientation orientationService;
    std::shared_ptr<platform::TabbedViewNavigator> tabs = std::make_shared<platform::TabbedViewNavigator>();
};

TEST_F(HistoryViewTest, EmptyHistoryShowsTheAdviceAndTheToggleSwitchesTheType) {
    auto view = open();
    EXPECT_EQ(view->currentState(), HistoryView::EMPTY_LIST);
    EXPECT_EQ(view->title(), "Resting Heart rate");
    EXPECT_TRUE(view->adviceContainer()->visible());
    EXPECT_FALSE(view->measureList()->visible());
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_FALSE(orientationService.autoOrients());
    // ASSERT, not EXPECT: front() on an empty container is undefined, so the test must stop here
    // if the size is wrong.
    ASSERT_EQ(view->actionContent().size(), 1u);
    EXPECT_EQ(view->actionContent().front(), view->toggleTypeButton());

    tap(view->toggleTypeButton());
    EXPECT_EQ(view->HRType(), HRTypeEnum::TRAINING);
    EXPECT_EQ(view->title(), "Training Heart rate");
    EXPECT_EQ(view->currentState(), HistoryView::EMPTY_LIST);
    EXPECT_FALSE(orientationService.autoOrients());
}

TEST_F(HistoryViewTest, WithoutAChosenTypeOpensOnRestingIfAnyElseTraining) {
    app.storeMeasure(HRTypeEnum::TRAINING, 150);
    app.storeMeasure(HRTypeEnum::TRAINING, 155);
    auto view = open();
    EXPECT_EQ(view->HRType(), HRTypeEnum::TRAINING);
    EXPECT_EQ(view->currentState(), HistoryView::LIST_STATE);
    EXPECT_EQ(view->measureList()->length(), 2u);
    // The chart group belongs to the resting type. Two training measures still give no chart, so
    // the list takes the full height and the display has nothing to turn for.
    EXPECT_FALSE(view->group()->visible());
    EXPECT_EQ(view->measureList()->percentHeight(), 100);
    EXPECT_FALSE(orientationService.autoOrients());

    // The view is already open on training. The new resting measure wins only once the tab is
    // entered again, and a single one is enough to bring the chart and automatic orientation.
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    switchTabsAndBack();
    EXPECT_EQ(view->HRType(), HRTypeEnum::RESTING);
    EXPECT_EQ(view->measureList()->length(), 1u);
    EXPECT_TRUE(view->group()->visible());
    EXPECT_EQ(view->measureList()->percentHeight(), HistoryView::LIST_PERCENT_WITH_CHART);
    EXPECT_TRUE(orientationService.autoOrients());
}

TEST_F(HistoryViewTest, JustSavedTrainingMeasureIsShownFirstEvenWithRestingMeasures) {
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    app.storeMeasure(HRTypeEnum::TRAINING, 150);
    app.storeMeasure(HRTypeEnum::TRAINING, 162);
    setLastMeasureType(HRTypeEnum::TRAINING);
    auto view = open();
    EXPECT_EQ(view->title(), "Training Heart rate");
    ASSERT_EQ(view->measureList()->length(), 2u);
    // Newest first: 162 was stored after 150, so row 0 holds it. any_cast throws if the renderer
    // carries data of another type, which also fails the test.
    auto first = std::any_cast<PulseMeasureCollection::Record>(view->measureList()->rendererAt(0)->data());
    EXPECT_EQ(first->HRValue, 162);
}

TEST_F(HistoryViewTest, ReturnFromTheDetailPageKeepsTheToggledTypeButATabSwitchForgetsIt) {
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    app.storeMeasure(HRTypeEnum::TRAINING, 150);
    // Resting is the remembered type, so training can only come from the toggle. It has to survive
    // the detail page and be gone after the tab switch.
    setLastMeasureType(HRTypeEnum::RESTING);
    auto view = open();
    tap(view->toggleTypeButton());
    ASSERT_EQ(view->HRType(), HRTypeEnum::TRAINING);

    tap(view->measureList()->rendererAt(0));
    auto detail = std::dynamic_pointer_cast<DetailHistoryView>(navigator->activeView());
    ASSERT_TRUE(detail);
    EXPECT_EQ(std::any_cast<PulseMeasureCollection::Record>(detail->data())->HRValue, 150);
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_FALSE(orientationService.autoOrients());
    tap(detail->btnQuit());
    EXPECT_EQ(history(), view);
    EXPECT_EQ(view->HRType(), HRTypeEnum::TRAINING);
    // -1 means no selection: the row tapped to open the page is not left selected on return.
    EXPECT_EQ(view->measureList()->selectedIndex(), -1);

    switchTabsAndBack();
    EXPECT_EQ(view->HRType(), HRTypeEnum::RESTING);
}

TEST_F(HistoryViewTest, DeletingTheLastRestingMeasureLeavesTheEmptyState) {
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    auto view = open();
    tap(view->measureList()->rendererAt(0));
    auto detail = std::dynamic_pointer_cast<DetailHistoryView>(navigator->activeView());
    ASSERT_TRUE(detail);
    tap(detail->btnDelete());
    // The tap on delete only asks. The measure goes once the popup is closed with "1", the
    // confirming answer, and the view then looks as if nothing had ever been measured.
    alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "1");
    settle();
    EXPECT_EQ(history(), view);
    EXPECT_EQ(view->currentState(), HistoryView::EMPTY_LIST);
    EXPECT_EQ(view->title(), "Resting Heart rate");
}

TEST_F(HistoryViewTest, PortraitChartShowsTheTenNewestAndItsSelectionScrollsTheList) {
    for (int value = 50; value < 62; ++value) app.storeMeasure(HRTypeEnum::RESTING, value);
    auto view = open();
    ASSERT_TRUE(view->chart());
    EXPECT_EQ(view->chart()->serieLength(), 10);
    EXPECT_EQ(view->chart()->nbDots(), 10);

    // The chart runs from oldest to newest, the list the other way, with rows 79 high. Twelve
    // values are stored and the chart holds ten, so dot 9 is row 0 and the offset is (9 - index) *
    // 79: dot 7 gives 158. The order 7, 9, 8 makes the list scroll both ways.
    const struct {
        int selectIndex;
        double scroll;
    } cases[] = {{7, 2 * 79.0}, {9, 0}, {8, 79}};
    for (const auto& c : cases) {
        view->chart()->dispatchEvent(MedicalLineChartEvent(MedicalLineChartEvent::SELECT, c.selectIndex));
        // The extra 100 ms lets the scroll animation run out before its end position is read.
        app.runtime.advance(HistoryView::CHART_SCROLL_DURATION_MS + 100);
        EXPECT_DOUBLE_EQ(view->measureList()->scrollPosition(), c.scroll) << c.selectIndex;
    }
}

TEST_F(HistoryViewTest, TurnedSidewaysTheChartTakesTheShortestPeriodWithAValue) {
    // Both measures are too old for the 14-day filter at index 0, so the turn has to pick index 1,
    // the next longer period.
    storeMeasureDaysAgo(HRTypeEnum::RESTING, 58, 30);
    storeMeasureDaysAgo(HRTypeEnum::RESTING, 62, 40);
    auto view = open();
    const auto portrait = view->chart();
    turn(Orientation::ROTATED_LEFT);
    EXPECT_EQ(view->currentState(), HistoryView::LANDSCAPE_GRAPH);
    EXPECT_FALSE(tabs->tabBarVisible());
    EXPECT_FALSE(view->measureList()->visible());
    EXPECT_EQ(view->group()->percentHeight(), 100);
    EXPECT_EQ(view->selectedGraphFilter(), 1);
    EXPECT_EQ(view->filterButton()->selectedIndex(), 1);
    EXPECT_GT(view->chart()->serieLength(), 0);
    EXPECT_NE(view->chart(), portrait);
    EXPECT_EQ(view->actionContent().front(), view->filterButton());

    // "14 days" redraws the day chart, without a value.
    tap(view->filterButton()->buttonAt(0));
    // A period chosen by hand stays, even when it is empty; the search for one with a value
    // belongs to the turn.
    EXPECT_EQ(view->selectedGraphFilter(), 0);
    EXPECT_EQ(view->chart()->serieLength(), 0);

    // Moves the hidden list off the top, so that the 0 read after turning back proves a reset.
    view->measureList()->setScrollPosition(50);
    turn(Orientation::DEFAULT);
    EXPECT_EQ(view->currentState(), HistoryView::LIST_STATE);
    EXPECT_TRUE(tabs->tabBarVisible());
    EXPECT_EQ(view->measureList()->scrollPosition(), 0);
    // The portrait chart goes by number of measures, not by age, so both old ones are back.
    EXPECT_EQ(view->chart()->nbDots(), 2);
}

TEST_F(HistoryViewTest, LandscapeSelectionStillScrollingIsStoppedWhenTheListReturns) {
    // Counts down so that the measures are stored oldest first, one a day. All twelve fall within
    // 14 days, hence the 12 dots below.
    for (int day = 11; day >= 0; --day) storeMeasureDaysAgo(HRTypeEnum::RESTING, 50 + day, day);
    auto view = open();
    turn(Orientation::ROTATED_LEFT);
    ASSERT_EQ(view->chart()->nbDots(), 12);
    // Dot 0 is the oldest measure, whose row lies furthest down. After 100 ms the scroll is still
    // under way; had the turn not stopped it, the further full duration would carry the list away
    // from 0.
    view->chart()->dispatchEvent(MedicalLineChartEvent(MedicalLineChartEvent::SELECT, 0));
    app.runtime.advance(100);
    turn(Orientation::DEFAULT);
    app.runtime.advance(HistoryView::CHART_SCROLL_DURATION_MS);
    EXPECT_EQ(view->measureList()->scrollPosition(), 0);
}

TEST_F(HistoryViewTest, WithoutAValueInTwelveMonthsTheMonthChartStays) {
    // 400 days lie beyond twelve months, so no filter finds a value and the search ends on the
    // last one, index 2, with an empty chart.
    storeMeasureDaysAgo(HRTypeEnum::RESTING, 58, 400);
    auto view = open();
    turn(Orientation::ROTATED_RIGHT);
    EXPECT_EQ(view->selectedGraphFilter(), 2);
    EXPECT_EQ(view->filterButton()->selectedIndex(), 2);
    EXPECT_EQ(view->chart()->serieLength(), 0);
}

TEST_F(HistoryViewTest, TrainingListAndLeavingTheScreenHoldTheOrientation) {
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    auto view = open();
    EXPECT_TRUE(orientationService.autoOrients());
    tap(view->toggleTypeButton());  // no training measure
    EXPECT_EQ(view->currentState(), HistoryView::EMPTY_LIST);
    EXPECT_FALSE(orientationService.autoOrients());
    // With the orientation held, turning the device must not bring up the landscape chart.
    turn(Orientation::ROTATED_LEFT);
    EXPECT_EQ(view->currentState(), HistoryView::EMPTY_LIST);

    tap(view->toggleTypeButton());
    EXPECT_TRUE(orientationService.autoOrients());
    // Leaving the tab gives up both settings, so that they do not carry over to other screens.
    navigator->setActive(false);
    settle();
    EXPECT_FALSE(orientationService.autoOrients());
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());
}

}  // namespace
}  // namespace history_tests
