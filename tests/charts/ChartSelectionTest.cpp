// Selecting the line chart's dots with the pointer: nearest dot, data tip, "select" events, and the
// container answering for the chart on display only.
#include "ChartFixture.hpp"

#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/dotElement/SimpleDot.hpp"
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/TextField.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace charts_tests {
namespace {

using platform::Graphics;
using platform::Sprite;
using platform::TextField;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Child positions within the container once a chart is drawn. The helpers dot() and overlay()
// depend on this layer order.
constexpr size_t DOTS_LAYER = 4, OVERLAY = 5;

// Charts are drawn into a 460 by 160 container standing at (10, 20) on the stage, with the plot
// running from x = 30 to x = 430 inside it. Entries run from the oldest at the left, index 0, to
// the newest at the right. Each "select" event is recorded with its chart, so that tests with two
// charts can tell who answered.
class ChartSelection : public ::testing::Test {
protected:
    ChartSelection() {
        fixture.setNow(localMs(2026, 10, 24, 18));
        root->addChild(container);
        container->moveTo(10, 20);
    }

    std::unique_ptr<MedicalLineChart> makeChart(const std::vector<Measure>& measures, int type, int length) {
        auto made = std::make_unique<MedicalLineChart>();
        made->createSingleSerie(chartData(*measureList(measures)), "HRValue", "timestamp", type, length);
        // The raw pointer serves as an identity only and is never dereferenced, so an event may
        // stay recorded after its chart is gone.
        made->addEventListener(MedicalLineChartEvent::SELECT, [this, chart = made.get()](const platform::Event& event) {
            events.push_back({chart, static_cast<const MedicalLineChartEvent&>(event).selectIndex()});
        });
        return made;
    }
    // One measure a day, the newest (today) first.
    std::unique_ptr<MedicalLineChart> lastChart(const std::vector<double>& newestFirst) {
        // Entry i falls i days before 24 October at 08:00, so {75, 70, 65, 60} puts 60 on the
        // 21st, which is drawn as index 0, and 75 on the 24th, drawn as index 3.
        std::vector<Measure> measures;
        for (size_t i = 0; i < newestFirst.size(); ++i)
            measures.push_back({static_cast<int>(newestFirst[i]), localMs(2026, 10, 24 - static_cast<int>(i), 8)});
        return makeChart(measures, FilterSerieTypeEum::LAST, 10);
    }

    // Moves the pointer over the plot, at x in the container.
    void moveOverPlot(double x) { root->pointerMove(10 + x, 20 + 80); }
    // A move reported by the container itself, wherever the pointer is.
    void moveAt(double x) {
        // Bypasses the root's pointer handling, so positions outside the container, such as x =
        // -500, still reach the chart's listener. The point is in stage coordinates, hence the 10
        // added to x and the 100, which is 20 + 80.
        container->dispatchBubbling(platform::PointerEvent(platform::PointerEvent::POINTER_MOVE, {10 + x, 100},
                                                           container.get()));
    }
    std::vector<int> indicesFrom(const MedicalLineChart* chart) const {
        std::vector<int> indices;
        for (const auto& [source, index] : events)
            if (source == chart) indices.push_back(index);
        return indices;
    }
    // Valid after a draw only. The index is that of the entry, and the gap test relies on this
    // numbering as well.
    std::shared_ptr<SimpleDot> dot(size_t index) const {
        const auto dots = std::dynamic_pointer_cast<Sprite>(container->getChildAt(DOTS_LAYER));
        return std::dynamic_pointer_cast<SimpleDot>(dots->getChildAt(index));
    }
    // The circle must be the second drawing command of a dot; std::get throws if another command
    // stands there.
    static double radiusOf(const SimpleDot& dot) {
        return std::get<Graphics::DrawCircle>(dot.graphics().commands()[1]).radius;
    }
    std::shared_ptr<Sprite> overlay() const {
        return std::dynamic_pointer_cast<Sprite>(container->getChildAt(OVERLAY));
    }

    // Declared first so that the stage exists before root is taken from it, and so that the
    // fixture is destroyed after root and container.
    ChartFixture fixture;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(fixture.runtime.stage());
    std::shared_ptr<SizedContainer> container = std::make_shared<SizedContainer>(460, 160);
    std::vector<std::pair<const MedicalLineChart*, int>> events;
};

// An entry's index is (x - 30) / step rounded to the nearest, with halves going up. So 2.5 selects
// 3 and -0.5 selects 0, while 3.5 becomes 4, which is past the last entry and selects nothing.
TEST_F(ChartSelection, ThePointerSelectsTheNearestEntryHalvesGoingUp) {
    auto chart = lastChart({75, 70, 65, 60});  // four entries, a step of 400 / 3
    chart->setShowGoalGraduation(false);
    chart->drawChart(container);
    const double step = 400.0 / 3;
    struct Case {
        double x;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {30 + 2.5 * step, {3}},       // exactly halfway between 2 and 3
        {30 + 1.2 * step, {1}},
        {30 - 0.5 * step, {0}},       // half a step left of the first
        {30 - 0.5 * step - 0.01, {}},
        {430 + 0.5 * step, {}},       // half a step right of the last
        {430 + 0.49 * step, {3}},
    };
    for (const auto& c : cases) {
        // Each case is judged on its own move, without the events of the cases before it.
        events.clear();
        moveAt(c.x);
        EXPECT_EQ(indicesFrom(chart.get()), c.selected) << c.x;
    }
}

// The first two moves land at 1 and about 1.04 steps, both rounding to entry 1, and yet each sends
// an event. A selected dot doubles its radius from 3 to 6, and must return to 3 once another is
// selected.
TEST_F(ChartSelection, MovingOverTheDotsSelectsOneAtATimeAndSaysSoEveryMove) {
    auto chart = lastChart({75, 70, 65, 60});
    chart->drawChart(container);
    moveOverPlot(30 + 400.0 / 3);
    moveOverPlot(30 + 400.0 / 3 + 5);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(1, 1));
    EXPECT_EQ(radiusOf(*dot(1)), 6);
    moveOverPlot(429);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(1, 1, 3));
    EXPECT_EQ(radiusOf(*dot(1)), 3);
    EXPECT_EQ(radiusOf(*dot(3)), 6);
}

// With DAY filtering, measures of one day are averaged: (72 + 73 + 72) / 3 is 72.33, shown with
// one decimal rounded up as 72.4. The day before has a single 72 and is shown without decimals.
TEST_F(ChartSelection, TheDataTipShowsTheValueAboveTheDot) {
    auto chart = makeChart({{72, localMs(2026, 10, 24, 8)}, {73, localMs(2026, 10, 24, 9)},
                            {72, localMs(2026, 10, 24, 10)}, {72, localMs(2026, 10, 23, 8)}},
                           FilterSerieTypeEum::DAY, 2);
    chart->drawChart(container);
    moveOverPlot(429);
    moveOverPlot(429);  // the tip is replaced, not added
    // Asserted rather than expected, because the lines below take child 0 and dereference it.
    ASSERT_EQ(overlay()->numChildren(), 1u);
    auto tip = std::dynamic_pointer_cast<Sprite>(overlay()->getChildAt(0));
    auto text = std::dynamic_pointer_cast<TextField>(tip->getChildAt(0));
    EXPECT_EQ(text->text(), "72.4");  // 72.33 rounded up
    EXPECT_EQ(tip->graphics().commands(),
              (std::vector<Graphics::Command>{
                  Graphics::LineStyleCommand{platform::LineStyle{1, 0x33B5E5, 1, false}},
                  Graphics::BeginFill{platform::SolidFill{0xFFFFFF, 1}},
                  Graphics::DrawRoundRect{0, 0, text->width(), text->height(), 10, 10}, Graphics::EndFill{}}));
    // The tip is centred on the dot, and its lower edge ends 20 pixels above the dot's centre.
    EXPECT_DOUBLE_EQ(tip->x(), dot(1)->xPos() - tip->width() / 2);
    EXPECT_DOUBLE_EQ(tip->y(), dot(1)->yPos() - (tip->height() + 20));

    // The sprite fetched earlier belongs to the previous selection, so the tip has to be looked up
    // again after this move.
    moveOverPlot(30);
    tip = std::dynamic_pointer_cast<Sprite>(overlay()->getChildAt(0));
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(tip->getChildAt(0))->text(), "72");
}

TEST_F(ChartSelection, WithoutDataTipsTheDotIsSelectedAndNoTipShown) {
    auto chart = lastChart({75, 70});
    chart->setShowDataTips(false);
    chart->drawChart(container);
    moveOverPlot(429);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(1));
    // Not even the goal tag, which a freshly drawn chart has on its overlay, is left after the
    // selection.
    EXPECT_EQ(overlay()->numChildren(), 0u);
}

// Fourteen days from 11 to 24 October give index = day - 11, so the missing 14th and 15th are gaps
// 3 and 4. Positions 3 and 4.4 round to a gap: no event is sent, and dot 2 keeps its size and its
// tip. Position 4.6 rounds to 5, which has a dot again.
TEST_F(ChartSelection, APointerNearestToAGapChangesNothing) {
    std::vector<Measure> measures;
    for (int day = 24; day >= 11; --day)
        if (day != 14 && day != 15) measures.push_back({70, localMs(2026, 10, day, 8)});
    auto chart = makeChart(measures, FilterSerieTypeEum::DAY, 14);  // gaps at 3 and 4
    chart->drawChart(container);
    const double step = 400.0 / 13;
    moveOverPlot(30 + 2 * step);
    moveOverPlot(30 + 3 * step);
    moveOverPlot(30 + 4.4 * step);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(2));
    EXPECT_EQ(radiusOf(*dot(2)), 6);
    EXPECT_EQ(overlay()->numChildren(), 1u);
    moveOverPlot(30 + 4.6 * step);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(2, 5));
}

// A single entry has no distance to a neighbour to round by, so index 0 is selected for any x,
// even one far outside the plot.
TEST_F(ChartSelection, ALoneEntryIsSelectedWhereverThePointerIs) {
    auto chart = lastChart({72});
    chart->drawChart(container);
    moveOverPlot(35);
    moveAt(-500);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(0, 0));
}

// Three entries are 200 apart, so x = 230 is exactly entry 1. A second draw that kept the first
// listener would make the last move report twice, giving 1, 1, 1.
TEST_F(ChartSelection, DrawingAgainDropsTheSelectionAndListensOnce) {
    auto chart = lastChart({75, 70, 65});
    chart->drawChart(container);
    moveOverPlot(230);
    chart->drawChart(container);
    EXPECT_EQ(radiusOf(*dot(1)), 3);
    EXPECT_EQ(overlay()->numChildren(), 1u);  // the goal tag only
    moveOverPlot(230);
    EXPECT_THAT(indicesFrom(chart.get()), ElementsAre(1, 1));
}

// Two charts share one container and the last one drawn takes it over. The move to 429 would be
// entry 2 for the replaced chart, but only the shown one answers, with its entry 1.
TEST_F(ChartSelection, OnlyTheChartOnDisplayAnswersThePointer) {
    auto replaced = lastChart({75, 70, 65});
    replaced->drawChart(container);
    auto shown = lastChart({80, 60});
    shown->drawChart(container);
    moveOverPlot(429);
    EXPECT_THAT(indicesFrom(replaced.get()), IsEmpty());
    EXPECT_THAT(indicesFrom(shown.get()), ElementsAre(1));

    // Destroying the replaced chart must not take away the listener of the chart that now owns the
    // container.
    replaced.reset();  // dropped while the container lives
    moveOverPlot(30);
    EXPECT_THAT(indicesFrom(shown.get()), ElementsAre(1, 0));

    // An empty list leaves no dots to select, so this draw must also remove the pointer listener
    // set by the previous one.
    shown->createSingleSerie(chartData(*measureList({})), "HRValue", "timestamp", FilterSerieTypeEum::LAST, 10);
    shown->drawChart(container);  // the no-data text
    moveAt(30);
    EXPECT_THAT(indicesFrom(shown.get()), ElementsAre(1, 0));
    EXPECT_FALSE(container->hasEventListener(platform::PointerEvent::POINTER_MOVE));
}

// The chart is destroyed in the middle of dispatching its own event, so it must not touch its
// members after that dispatch. Its destruction also has to detach it from the container, which
// outlives it.
TEST_F(ChartSelection, AListenerMayDropTheChartThatSelected) {
    auto chart = lastChart({75, 70});
    chart->drawChart(container);
    chart->addEventListener(MedicalLineChartEvent::SELECT, [&](const platform::Event&) { chart.reset(); });
    moveOverPlot(429);
    EXPECT_FALSE(chart);
    moveOverPlot(30);
    EXPECT_FALSE(container->hasEventListener(platform::PointerEvent::POINTER_MOVE));
}

// A clone must keep the derived type as well as the base fields, as the cast below depends on it.
TEST(MedicalLineChartEvent, CopiesKeepTheIndexAndPrintTheirFields) {
    const MedicalLineChartEvent event(MedicalLineChartEvent::SELECT, 4);
    const auto copy = event.clone();
    EXPECT_EQ(copy->type(), "select");
    EXPECT_EQ(static_cast<const MedicalLineChartEvent&>(*copy).selectIndex(), 4);
    EXPECT_EQ(event.toString(), "[MedicalLineChartEvent type=\"select\" selectIndex=4 bubbles=false cancelable=false]");
}

}  // namespace
}  // namespace charts_tests
