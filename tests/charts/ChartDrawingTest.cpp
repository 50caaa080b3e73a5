// Drawing the line chart into a container, checked on the display tree and the recorded drawing.
#include "ChartFixture.hpp"

#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/dotElement/DoubleDot.hpp"
#include "framework/gui/medicalLineChart/dotElement/SimpleDot.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace charts_tests {
namespace {

using platform::Graphics;
using platform::Shape;
using platform::Sprite;
using platform::TextField;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Layers of a drawing with dots: the hit box, then these.
enum Layer { Y_LAYER = 1, X_LAYER, LINES_LAYER, DOTS_LAYER, OVERLAY };

// Gives null if the child is not a Sprite. The indices count the hit box as child 0, so they hold
// only for a drawing with dots; without them each layer stands one place lower.
std::shared_ptr<Sprite> layer(const SizedContainer& container, Layer index) {
    return std::dynamic_pointer_cast<Sprite>(container.getChildAt(index));
}

// Keeps the order of the children and passes over those that are not text.
std::vector<std::string> textsIn(const Sprite& sprite) {
    std::vector<std::string> texts;
    for (const auto& child : sprite.children())
        if (auto field = std::dynamic_pointer_cast<TextField>(child)) texts.push_back(field->text());
    return texts;
}

// The y of every horizontal segment drawn from x0 to x1.
std::vector<double> horizontalLines(const Graphics& graphics, double x0, double x1) {
    std::vector<double> ys;
    const auto& commands = graphics.commands();
    // Comparing i + 1 with the size also copes with an empty drawing, where size() - 1 would wrap
    // around.
    for (size_t i = 0; i + 1 < commands.size(); ++i) {
        const auto* from = std::get_if<Graphics::MoveTo>(&commands[i]);
        const auto* to = std::get_if<Graphics::LineTo>(&commands[i + 1]);
        // The x values are compared exactly, which works because the plot's edges, 30 and 430, are
        // whole numbers.
        if (from && to && from->x == x0 && to->x == x1 && from->y == to->y) ys.push_back(from->y);
    }
    return ys;
}

// The styles come in drawing order, so a test can tell the strokes of a layer apart by their
// position.
std::vector<Graphics::LineStyleCommand> lineStyles(const Graphics& graphics) {
    std::vector<Graphics::LineStyleCommand> styles;
    for (const auto& command : graphics.commands())
        if (const auto* style = std::get_if<Graphics::LineStyleCommand>(&command)) styles.push_back(*style);
    return styles;
}

Graphics::LineStyleCommand stroke(double thickness, uint32_t color, double alpha = 1) {
    return {platform::LineStyle{thickness, color, alpha, false}};
}

// Gives each test a chart, a container and a clock fixed at 18:00 on 24 October 2026, so that
// "today" and the day labels do not depend on when the tests run. A test builds a series with
// buildLast or buildDays, draws it, then inspects the container's layers.
class ChartDrawing : public ::testing::Test {
protected:
    ChartDrawing() { fixture.setNow(localMs(2026, 10, 24, 18)); }

    // One measure a day, the last one today, oldest first in `values`.
    void buildLast(const std::vector<int>& values) {
        // The list is filled newest first: {60, 80} becomes 80 on the 24th, then 60 on the 23rd.
        // In the drawing the older value stands on the left again.
        std::vector<Measure> measures;
        for (size_t i = 0; i < values.size(); ++i)
            measures.push_back({values[values.size() - 1 - i], localMs(2026, 10, 24 - static_cast<int>(i), 8)});
        chart.createSingleSerie(chartData(*measureList(measures)), "HRValue", "timestamp", FilterSerieTypeEum::LAST,
                                10);
    }
    // 14 days ending today, a measure of `value` on each day but the skipped ones.
    void buildDays(const std::vector<int>& skipped, int value = 70) {
        // Index 0 is 11 October and index 13 is today. Each measure goes in at the front while i
        // counts down, so this list ends up oldest first. The values cycle through value, value +
        // 1 and value + 2.
        std::vector<Measure> measures;
        for (int i = 13; i >= 0; --i)
            if (std::find(skipped.begin(), skipped.end(), i) == skipped.end())
                measures.insert(measures.begin(), {value + i % 3, localMs(2026, 10, 11 + i, 8)});
        chart.createSingleSerie(chartData(*measureList(measures)), "HRValue", "timestamp", FilterSerieTypeEum::DAY, 14);
    }
    // Maps a value to its height in the default container, where the plot runs from y 30 at the
    // maximum to y 130 at the minimum. With a range of 55 to 85, the value 65 lies at 130 - 10 /
    // 30 * 100, about 96.7. It reads the chart's current range, so it must be called after the
    // series is built.
    double valueY(double value) const {
        return 130 - (value - chart.minValue()) / (chart.maxValue() - chart.minValue()) * 100;
    }

    // Members are constructed in this order and destroyed in reverse, so the fixture is there
    // before the chart and outlives it.
    ChartFixture fixture;
    MedicalLineChart chart;
    // A plot of 400 by 100 inside the default paddings of 30.
    std::shared_ptr<SizedContainer> container = std::make_shared<SizedContainer>(460, 160);
};

TEST_F(ChartDrawing, WithoutValuesOnlyTheNoDataTextIsCentred) {
    // A child left in the container beforehand must be gone after drawing, which the count of 1
    // confirms.
    container->addChild(std::make_shared<Shape>());
    chart.drawChart(container);  // never built
    ASSERT_EQ(container->numChildren(), 1u);
    auto text = std::dynamic_pointer_cast<TextField>(container->getChildAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "no data available");
    EXPECT_DOUBLE_EQ(text->x(), (460 - text->width()) / 2);
    EXPECT_DOUBLE_EQ(text->y(), (160 - text->height()) / 2);
    EXPECT_FALSE(container->hasEventListener(platform::PointerEvent::POINTER_MOVE));

    // A chart that has drawn a series must also fall back to the text: the layers go and the
    // pointer listener is removed.
    buildLast({70, 72});
    chart.drawChart(container);
    EXPECT_EQ(chart.nbDots(), 2);
    chart.createSingleSerie(chartData(*measureList({})), "HRValue", "timestamp", FilterSerieTypeEum::DAY, 14);
    chart.drawChart(container);
    EXPECT_EQ(chart.nbDots(), 2);  // left as the last series drawing set it
    EXPECT_EQ(container->numChildren(), 1u);
    EXPECT_FALSE(container->hasEventListener(platform::PointerEvent::POINTER_MOVE));
}

// Stands apart from ChartDrawing because the language is given when the fixture is constructed,
// and that class builds its own without one.
TEST(ChartNoData, SaysSoInFrench) {
    ChartFixture fixture("fr");
    MedicalLineChart chart;
    auto container = std::make_shared<SizedContainer>(300, 200);
    chart.drawChart(container);
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(container->getChildAt(0))->text(), "pas de données disponibles");
}

TEST_F(ChartDrawing, GridLinesStepFromTheMinimumAndTheBottomLabelGivesWayToTheXLabels) {
    struct Case {
        std::vector<int> values;
        double gap;
        bool xLabels;
        std::vector<int> lines;
        std::vector<std::string> labels;
    };
    // Values of 60 and 80 with a gap of 5 give the range 55 to 85; 30 / 5 makes a step of 6, so
    // the lines run 55, 61, ... 85. With X labels shown the bottom line stays but its label goes.
    const Case cases[] = {
        {{60, 80}, 5, true, {55, 61, 67, 73, 79, 85}, {"61", "67", "73", "79", "85"}},
        {{60, 80}, 5, false, {55, 61, 67, 73, 79, 85}, {"55", "61", "67", "73", "79", "85"}},
        // 17 / 5 = 3.4 gives a step of 3; the top line stays below the plot's top.
        {{70, 77}, 5, true, {65, 68, 71, 74, 77, 80}, {"68", "71", "74", "77", "80"}},
        // A range of 2 gives a step of 0: the bottom line alone.
        {{70, 70}, 1, true, {69}, {}},
        {{70, 70}, 1, false, {69}, {"69"}},
    };
    // The goal line is horizontal too and spans the same x, so it would be counted among the grid
    // lines.
    chart.setShowGoalGraduation(false);
    for (const auto& c : cases) {
        chart.setMinMaxValueGap(c.gap);
        chart.setShowXAxisLabel(c.xLabels);
        buildLast(c.values);
        // One chart and one container serve all the cases, so each drawing has to replace the one
        // before it.
        chart.drawChart(container);
        // Filled after the build, because valueY depends on the range of this case.
        std::vector<double> ys;
        for (int value : c.lines) ys.push_back(valueY(value));
        const auto& yLayer = *layer(*container, Y_LAYER);
        EXPECT_THAT(horizontalLines(yLayer.graphics(), 30, 430), ElementsAreArray(ys))
            << ::testing::PrintToString(c.values);
        EXPECT_THAT(textsIn(yLayer), ElementsAreArray(c.labels)) << ::testing::PrintToString(c.values);
    }
}

TEST_F(ChartDrawing, YLabelsStandLeftOfThePlotCentredOnTheirLine) {
    chart.setYAxisLabelSpacing(-4);
    buildLast({60, 80});
    chart.drawChart(container);
    // The first label is 61 because the bottom one, 55, gives way to the X labels.
    const auto label = std::dynamic_pointer_cast<TextField>(layer(*container, Y_LAYER)->getChildAt(0));
    EXPECT_EQ(label->text(), "61");
    // The label's right edge lies at 30 - 4 = 26, four to the left of the plot.
    EXPECT_DOUBLE_EQ(label->x(), -4 - label->width() + 30);
    EXPECT_DOUBLE_EQ(label->y(), valueY(61) - label->height() / 2);
}

TEST_F(ChartDrawing, LabelsThatDoNotFitTheirSlotAreDropped) {
    // Fourteen labels "10/11" to "10/24", 40 wide each in the default 12-point text, over 400.
    buildDays({});
    chart.drawChart(container);
    const auto xLayer = layer(*container, X_LAYER);
    EXPECT_DOUBLE_EQ(xLayer->y(), 130);
    // Fourteen entries stand 400 / 13, about 30.8, apart, less than a label's 40. Every second
    // label has about 61.5 and fits.
    EXPECT_THAT(textsIn(*xLayer), ElementsAre("10/11", "10/13", "10/15", "10/17", "10/19", "10/21", "10/23"));
    const auto first = std::dynamic_pointer_cast<TextField>(xLayer->getChildAt(0));
    EXPECT_DOUBLE_EQ(first->width(), 40);
    // Centring goes by the width of the text, not by the 40 of the field.
    EXPECT_DOUBLE_EQ(first->x(), 30 - first->textWidth() / 2);
    EXPECT_DOUBLE_EQ(first->y(), 0);

    // Five Y labels 18 high over a plot 60 high.
    platform::TextFormat tall;
    tall.size = 14;
    chart.setAxisLabelTextFormat(tall);
    buildLast({60, 80});
    auto lower = std::make_shared<SizedContainer>(460, 120);
    chart.drawChart(lower);
    EXPECT_THAT(textsIn(*layer(*lower, Y_LAYER)), ElementsAre("61", "73", "85"));
}

TEST_F(ChartDrawing, APlotSmallerThanItsPaddingsKeepsOnlyItsFirstLabels) {
    buildDays({});
    // Paddings of 30 on both sides exceed the 40 available, so the plot's size comes out negative.
    // Drawing must still finish, with all 14 dots counted.
    auto tiny = std::make_shared<SizedContainer>(40, 40);
    chart.drawChart(tiny);
    EXPECT_THAT(textsIn(*layer(*tiny, X_LAYER)), ElementsAre("10/11"));
    EXPECT_EQ(textsIn(*layer(*tiny, Y_LAYER)).size(), 1u);
    EXPECT_EQ(chart.nbDots(), 14);
}

TEST_F(ChartDrawing, TheGoalLineLiesStrictlyInsideTheRange) {
    buildLast({60, 80});  // 55 to 85
    chart.drawChart(container);
    const auto& yLayer = *layer(*container, Y_LAYER);
    // The strokes come in order: the thin grid, the white stroke, then the goal line in red. The
    // goal line is drawn last, which is why back() finds it below.
    EXPECT_THAT(lineStyles(yLayer.graphics()),
                ElementsAre(stroke(0.1, 0x333333), stroke(2, 0xFFFFFF), stroke(2, 0xFF0000)));
    EXPECT_THAT(horizontalLines(yLayer.graphics(), 30, 430).back(), valueY(65));
    const auto overlay = layer(*container, OVERLAY);
    const auto tag = std::dynamic_pointer_cast<TextField>(overlay->getChildAt(0));
    EXPECT_EQ(tag->text(), "Goal");
    EXPECT_FALSE(tag->selectable());
    EXPECT_EQ(tag->getTextFormat().size, 12);
    EXPECT_DOUBLE_EQ(tag->x(), 320);  // 80 % of the plot width, from the container's edge
    EXPECT_DOUBLE_EQ(tag->y(), valueY(65) - tag->height() / 2);
    // The red box behind the tag has exactly the tag's position and size.
    EXPECT_THAT(overlay->graphics().commands(),
                ElementsAre(Graphics::Command(Graphics::BeginFill{platform::SolidFill{0xFF0000, 0.8}}),
                            Graphics::Command(Graphics::DrawRect{320, tag->y(), tag->width(), tag->height()}),
                            Graphics::Command(Graphics::EndFill{})));

    // Now the goal of 65 equals the minimum, so neither the line nor its tag is drawn.
    buildLast({70, 80});  // 65 to 85
    chart.drawChart(container);
    EXPECT_EQ(lineStyles(layer(*container, Y_LAYER)->graphics()).size(), 2u);
    EXPECT_EQ(layer(*container, OVERLAY)->numChildren(), 0u);

    // Here the goal lies inside the range again, so the setting alone keeps the line away.
    chart.setShowGoalGraduation(false);
    buildLast({60, 80});
    chart.drawChart(container);
    EXPECT_EQ(lineStyles(layer(*container, Y_LAYER)->graphics()).size(), 2u);
}

TEST_F(ChartDrawing, TheLineJoinsTheValuesOverTheGaps) {
    // Leaves out 14 and 15 October, so 12 of the 14 days have a value.
    buildDays({3, 4});
    chart.drawChart(container);
    EXPECT_EQ(chart.nbDots(), 12);
    const auto& lines = *layer(*container, LINES_LAYER);
    ASSERT_EQ(lines.numChildren(), 1u);
    const auto& commands = std::dynamic_pointer_cast<Shape>(lines.getChildAt(0))->graphics().commands();
    // One line style, one MoveTo and 11 LineTo for the 12 values. Commands 1 to 3 reach entries 0
    // to 2, so command 4 is the first one after the gap.
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0], Graphics::Command(stroke(1.5, 0x33B5E5)));
    const double step = 400.0 / 13;
    const auto* afterGap = std::get_if<Graphics::LineTo>(&commands[4]);
    ASSERT_TRUE(afterGap);
    // Missing days keep their place on the axis: entry 5 stands five steps in, at about 183.8, not
    // three.
    EXPECT_DOUBLE_EQ(afterGap->x, 30 + 5 * step);  // straight from entry 2 to entry 5
    EXPECT_EQ(layer(*container, DOTS_LAYER)->numChildren(), 12u);
}

TEST_F(ChartDrawing, DotsAreRingsOfTheDotColoursGrowingWhenSelected) {
    chart.dotColor = 0x112233;
    chart.dotBgColor = 0x445566;
    buildLast({60, 80});
    chart.drawChart(container);
    // Dots are in order from left to right, so child 1 is today's 80 at the right edge, x 430.
    const auto dot = std::dynamic_pointer_cast<SimpleDot>(layer(*container, DOTS_LAYER)->getChildAt(1));
    ASSERT_TRUE(dot);
    // The outer disc has the dot colour and the inner one, half as wide, the background colour.
    // The whole command list is compared, so select and unSelect must redraw the dot and not add
    // to the earlier drawing.
    auto ring = [&](double radius) {
        return std::vector<Graphics::Command>{Graphics::BeginFill{platform::SolidFill{0x112233, 1}},
                                              Graphics::DrawCircle{430, valueY(80), radius},
                                              Graphics::BeginFill{platform::SolidFill{0x445566, 1}},
                                              Graphics::DrawCircle{430, valueY(80), radius / 2}, Graphics::EndFill{}};
    };
    EXPECT_EQ(dot->graphics().commands(), ring(3));
    dot->select();
    EXPECT_EQ(dot->graphics().commands(), ring(6));
    dot->unSelect();
    EXPECT_EQ(dot->graphics().commands(), ring(3));
    EXPECT_EQ(dot->getFormatedValue(), "80");
}

TEST_F(ChartDrawing, ALoneEntryStandsInTheMiddleWithoutALine) {
    chart.setShowXAxisLabel(true);
    buildLast({72});
    chart.drawChart(container);
    EXPECT_EQ(chart.nbDots(), 1);
    EXPECT_EQ(layer(*container, LINES_LAYER)->numChildren(), 0u);
    const auto dot = std::dynamic_pointer_cast<SimpleDot>(layer(*container, DOTS_LAYER)->getChildAt(0));
    // The middle is 30 + 400 / 2 = 230. The usual spacing of 400 / (entries - 1) would divide by
    // zero for a single entry.
    EXPECT_DOUBLE_EQ(dot->xPos(), 230);
    const auto label = std::dynamic_pointer_cast<TextField>(layer(*container, X_LAYER)->getChildAt(0));
    EXPECT_DOUBLE_EQ(label->x(), 230 - label->textWidth() / 2);
}

TEST_F(ChartDrawing, WithoutDotsTheLinesAreDrawnAndNothingListens) {
    chart.setShowValueDot(false);
    buildLast({60, 70, 80});
    chart.drawChart(container);
    EXPECT_EQ(chart.nbDots(), 3);
    ASSERT_EQ(container->numChildren(), 5u);  // no hit box
    // Without the hit box the dots layer is child 3, so layer() with DOTS_LAYER would look one
    // place too far.
    EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(container->getChildAt(3))->numChildren(), 0u);
    EXPECT_FALSE(container->hasEventListener(platform::PointerEvent::POINTER_MOVE));
}

TEST_F(ChartDrawing, TheHitBoxCoversThePlotInvisibly) {
    buildLast({60, 80});
    chart.drawChart(container);
    const auto hitBox = std::dynamic_pointer_cast<Shape>(container->getChildAt(0));
    ASSERT_TRUE(hitBox);
    // The fill has an alpha of 0 and the rectangle is the plot without its paddings. As child 0 it
    // lies beneath the other layers.
    EXPECT_EQ(hitBox->graphics().commands(),
              (std::vector<Graphics::Command>{Graphics::BeginFill{platform::SolidFill{0, 0}},
                                              Graphics::DrawRect{30, 30, 400, 100}, Graphics::EndFill{}}));
}

TEST_F(ChartDrawing, TheDpiFactorScalesThicknessesDotsTextsAndTheLengthsSetAfterwards) {
    MedicalLineChart scaled(2);
    // The factor of 2 turns each 15 into the usual 30, so the plot is again 400 by 100 and the
    // positions of the other tests still apply.
    scaled.setPaddingLeft(15);
    scaled.setPaddingRight(15);
    scaled.setPaddingTop(15);
    scaled.setPaddingBottom(15);
    scaled.addLegend("Resting", platform::TextFormat{});
    scaled.createSingleSerie(chartData(*measureList({{80, localMs(2026, 10, 24, 8)}, {60, localMs(2026, 10, 23, 8)}})),
                             "HRValue", "timestamp", FilterSerieTypeEum::LAST, 10);
    scaled.drawChart(container);
    EXPECT_THAT(lineStyles(layer(*container, Y_LAYER)->graphics()),
                ElementsAre(stroke(0.2, 0x333333), stroke(4, 0xFFFFFF), stroke(4, 0xFF0000)));
    EXPECT_EQ(std::dynamic_pointer_cast<Shape>(layer(*container, LINES_LAYER)->getChildAt(0))->graphics().commands()[0],
              Graphics::Command(stroke(3, 0x33B5E5)));
    const auto dot = std::dynamic_pointer_cast<SimpleDot>(layer(*container, DOTS_LAYER)->getChildAt(0));
    // Computed by hand because valueY reads the fixture's own chart, not this one. The range
    // starts at 55, 5 below the lowest value, so the gap between values and edges is not scaled.
    // The radius doubles from 3 to 6.
    EXPECT_EQ(dot->graphics().commands()[1],
              Graphics::Command(Graphics::DrawCircle{30, 130 - (60.0 - 55) / 30 * 100, 6}));
    const auto label = std::dynamic_pointer_cast<TextField>(layer(*container, X_LAYER)->getChildAt(0));
    EXPECT_EQ(label->getTextFormat().size, 24);
    // The legend is the overlay's last child, after the goal tag, and stands centred at the top of
    // the container.
    const auto legend = std::dynamic_pointer_cast<TextField>(layer(*container, OVERLAY)->children().back());
    EXPECT_EQ(legend->text(), "Resting");
    EXPECT_DOUBLE_EQ(legend->x(), (460 - legend->width()) / 2);
    EXPECT_DOUBLE_EQ(legend->y(), 0);
}

// A record with two values and a time, read by field name through the accessor given to the
// collection.
struct Pressure {
    double high, low, takenAt;
};

TEST_F(ChartDrawing, ADoubleSerieDrawsTwoLinesABandAndDoubleDots) {
    // Newest first again: 120 over 80 is today and 130 over 90 the day before, so the latter is
    // drawn at x 30.
    const RecordListCollection<Pressure>::Records records = {
        std::make_shared<Pressure>(Pressure{120, 80, localMs(2026, 10, 24, 8)}),
        std::make_shared<Pressure>(Pressure{130, 90, localMs(2026, 10, 23, 8)})};
    const RecordListCollection<Pressure> data({}, records, [](const Pressure& record, const std::string& field) {
        // Any name other than "high" and "low" gives the time, which serves "takenAt".
        return field == "high" ? record.high : field == "low" ? record.low : record.takenAt;
    });
    chart.createDoubleSerie(data, "high", "low", "takenAt", FilterSerieTypeEum::LAST, 10);
    chart.drawChart(container);  // 75 to 135
    const auto& lines = *layer(*container, LINES_LAYER);
    // The range spans both series, from 80 - 5 to 130 + 5. So 130 lies at 130 - 55 / 60 * 100,
    // about 38.3, and 90 at 105.
    const double y130 = valueY(130), y90 = valueY(90), y120 = valueY(120), y80 = valueY(80);
    // The band is one outline: along the high values from left to right, then back along the low
    // values from right to left, so that it encloses the area between the lines.
    EXPECT_EQ(lines.graphics().commands(),
              (std::vector<Graphics::Command>{Graphics::BeginFill{platform::SolidFill{0x009900, 0.3}},
                                              Graphics::MoveTo{30, y130}, Graphics::LineTo{430, y120},
                                              Graphics::LineTo{430, y80}, Graphics::LineTo{30, y90},
                                              Graphics::EndFill{}}));
    ASSERT_EQ(lines.numChildren(), 2u);
    // Child 1 is the line of the low values, from 90 down to 80.
    EXPECT_EQ(std::dynamic_pointer_cast<Shape>(lines.getChildAt(1))->graphics().commands(),
              (std::vector<Graphics::Command>{stroke(1.5, 0x33B5E5), Graphics::MoveTo{30, y90},
                                              Graphics::LineTo{430, y80}}));

    const auto dot = std::dynamic_pointer_cast<DoubleDot>(layer(*container, DOTS_LAYER)->getChildAt(1));
    ASSERT_TRUE(dot);
    // The formatted value of a double dot is the high one alone.
    EXPECT_EQ(dot->getFormatedValue(), "120");
    dot->select();
    const auto& selected = dot->graphics().commands();
    ASSERT_GE(selected.size(), 3u);
    // Selecting joins the pair with a thin vertical stroke from 120 to 80, drawn before the
    // circles. As with a single dot, the selected radius is 6.
    EXPECT_EQ(selected[0], Graphics::Command(stroke(1, 0x33B5E5, 0.8)));
    EXPECT_EQ(selected[1], Graphics::Command(Graphics::MoveTo{430, y120}));
    EXPECT_EQ(selected[2], Graphics::Command(Graphics::LineTo{430, y80}));
    EXPECT_EQ(selected[4], Graphics::Command(Graphics::DrawCircle{430, y120, 6}));
}

}  // namespace
}  // namespace charts_tests
