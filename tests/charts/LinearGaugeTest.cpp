// The linear colour gauge: bands along the bar, axis labels, and the pointer's slide.
#include "ChartFixture.hpp"

#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/tween/Tween.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace charts_tests {
namespace {

using platform::Graphics;
using platform::Sprite;
using platform::TextField;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// An opaque fill, as the gauge is expected to record it before each rectangle.
Graphics::Command fill(uint32_t color) { return Graphics::BeginFill{platform::SolidFill{color, 1}}; }

// The gauge needs only a runtime and a container, not the application configuration. Its children
// are in a fixed order: the bands, then the pointer, then the labels. With paddings of 10 on each
// side, the 300 by 60 container leaves a bar of 280 by 40, so on a scale from 0 to 100 one unit
// takes 2.8 pixels and a value v stands at x = 10 + 2.8 * v.
class LinearGaugeTest : public ::testing::Test {
protected:
    // At 20 frames a second, a frame lasts 50 ms of virtual time, so the pointer's slide is
    // stepped the same way in each run.
    LinearGaugeTest() { runtime.stage().setFrameRate(20); }

    std::shared_ptr<LinearGauge> makeGauge(int minValue = 0, int maxValue = 100) {
        auto gauge = LinearGauge::create(container, minValue, maxValue);
        gauge->addColorRange(0, 40, 0x33B5E5);
        gauge->addColorRange(40, 100, 0x99CC00);
        return gauge;
    }
    static std::shared_ptr<Sprite> bands(const LinearGauge& gauge) {
        return std::dynamic_pointer_cast<Sprite>(gauge.getChildAt(0));
    }
    static std::shared_ptr<Sprite> pointer(const LinearGauge& gauge) {
        return std::dynamic_pointer_cast<Sprite>(gauge.getChildAt(1));
    }
    // Empty until a draw has made the labels, as the gauge then holds just the bands and the
    // pointer.
    static std::vector<std::shared_ptr<TextField>> labels(const LinearGauge& gauge) {
        std::vector<std::shared_ptr<TextField>> fields;
        for (size_t i = 2; i < gauge.numChildren(); ++i)
            fields.push_back(std::dynamic_pointer_cast<TextField>(gauge.getChildAt(i)));
        return fields;
    }
    static std::vector<std::string> texts(const LinearGauge& gauge) {
        std::vector<std::string> result;
        for (const auto& label : labels(gauge)) result.push_back(label->text());
        return result;
    }

    platform::VirtualRuntime runtime;
    std::shared_ptr<SizedContainer> container = std::make_shared<SizedContainer>(300, 60);
};

// The third range starts at 10 + 90 * 2.8 = 262 and is 30 * 2.8 = 84 wide, so it ends at 346, past
// the bar's end at 290.
TEST_F(LinearGaugeTest, BandsLieSideBySideAlongTheBarInsideThePaddings) {
    // An earlier child, so that the check on back() shows the gauge being added on top of what the
    // container already holds.
    container->addChild(std::make_shared<Sprite>());
    auto gauge = makeGauge();
    gauge->addColorRange(90, 120, 0xCC0000);  // beyond the scale: not clipped
    EXPECT_EQ(container->children().back(), gauge);
    EXPECT_FALSE(gauge->isDrawn());
    gauge->draw();
    EXPECT_TRUE(gauge->isDrawn());
    EXPECT_EQ(
        bands(*gauge)->graphics().commands(),
        (std::vector<Graphics::Command>{fill(0x33B5E5), Graphics::DrawRect{10, 10, 112, 40}, Graphics::EndFill{},
                                        fill(0x99CC00), Graphics::DrawRect{122, 10, 168, 40}, Graphics::EndFill{},
                                        fill(0xCC0000), Graphics::DrawRect{262, 10, 84, 40}, Graphics::EndFill{}}));
    EXPECT_EQ(gauge->linearGaugeX(), 10);
    EXPECT_EQ(gauge->linearGaugeWidth(), 280);
    gauge->remove();
    EXPECT_FALSE(container->isChild(gauge.get()));
}

// The factor multiplies the paddings: 5 becomes 10 on the left and 10 becomes 20 on the other
// sides. The bar is then 300 - 10 - 20 = 270 wide and 60 - 20 - 20 = 20 high, and 40 of 100 units
// take 108 pixels.
TEST_F(LinearGaugeTest, PaddingsAndLabelSizesFollowTheFactorAtEveryDraw) {
    auto gauge = makeGauge();
    platform::TextFormat format;
    format.size = 14;
    format.bold = true;
    gauge->addAxisWithList({40, 60, 80}, format);
    gauge->setPaddingLeft(5);
    gauge->setSpecialFactor(2);
    // Drawn twice to show that the factor applies to the original sizes. If it built up, the
    // labels would have size 56 after the second draw.
    for (int draw = 0; draw < 2; ++draw) {
        gauge->draw();
        EXPECT_EQ(bands(*gauge)->graphics().commands()[1], Graphics::Command(Graphics::DrawRect{10, 20, 108, 20}));
        ASSERT_EQ(labels(*gauge).size(), 3u);
        for (const auto& label : labels(*gauge)) EXPECT_EQ(label->getTextFormat().size, 28);
    }
    // The caller's own format must not be scaled.
    EXPECT_EQ(format.size, 14);
}

// The value 60 stands at 10 + 168 = 178, and the middle of the bar is at y = 30. List labels
// refuse text selection, unlike those of a gap axis.
TEST_F(LinearGaugeTest, ListLabelsAreCentredOnTheirValuesAndCannotBeSelected) {
    auto gauge = makeGauge();
    gauge->addAxisWithList({40, 60, 80});
    gauge->draw();
    EXPECT_THAT(texts(*gauge), ElementsAre("40", "60", "80"));
    const auto label = labels(*gauge)[1];
    EXPECT_DOUBLE_EQ(label->x(), 178 - label->width() / 2);
    EXPECT_DOUBLE_EQ(label->y(), 10 + 20 - label->textHeight() / 2);
    EXPECT_FALSE(label->selectable());
}

// Over the bar, a list label is raised by its text height and a gap label by its box height,
// giving -2 and -6. Inside, both are centred by text height: 30 - 6 = 24. Under the bar, both
// start at its lower edge, 50. An unknown placement leaves y at 0 and writes a trace.
TEST_F(LinearGaugeTest, LabelsStandOverInsideOrUnderTheBar) {
    struct Case {
        int placement;
        bool list;
        double top;  // with the fixed-advance text of 12: text 12 high, box 16
    };
    const Case cases[] = {
        {AxisPlacementEnum::OVER, true, 10 - 12},  {AxisPlacementEnum::OVER, false, 10 - 16},
        {AxisPlacementEnum::INSIDE, true, 24},     {AxisPlacementEnum::INSIDE, false, 24},
        {AxisPlacementEnum::UNDER, true, 50},      {AxisPlacementEnum::UNDER, false, 50},
        {7, true, 0},                              {7, false, 0},
    };
    std::vector<std::string> traces;
    platform::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    for (const auto& c : cases) {
        auto gauge = makeGauge();
        if (c.list) {
            gauge->addAxisWithList({50}, std::nullopt, c.placement);
        } else {
            gauge->addAxisWithGap(50, std::nullopt, c.placement);
        }
        gauge->draw();
        // The last label is the one at 50 for both kinds of axis; the gap axis also has one at 0.
        EXPECT_DOUBLE_EQ(labels(*gauge).back()->y(), c.top) << c.placement << (c.list ? " list" : " gap");
        gauge->remove();
    }
    // The sink refers to the local traces vector, so it must be removed before the test returns.
    platform::Trace::setSink({});
    // One trace per label, not per axis: the list has one label, and the gap of 50 has two, at 0
    // and 50.
    EXPECT_THAT(traces, ElementsAre("LinearGauge error : UNKNOWN PLACEMENT TYPE!",
                                    "LinearGauge error : UNKNOWN PLACEMENT TYPE!",
                                    "LinearGauge error : UNKNOWN PLACEMENT TYPE!"));
}

// The maximum itself gets no label, so a gap of 25 stops at 75 although 100 is a multiple. A gap
// of zero or less would never reach the maximum and gives no labels.
TEST_F(LinearGaugeTest, AGapAxisLabelsEveryGapFromTheMinimumBelowTheMaximum) {
    struct Case {
        double gap;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {12.5, {"0", "12.5", "25", "37.5", "50", "62.5", "75", "87.5"}},
        {25, {"0", "25", "50", "75"}},
        {0, {}},
        {-10, {}},
    };
    for (const auto& c : cases) {
        auto gauge = makeGauge();
        gauge->addAxisWithGap(c.gap);
        gauge->draw();
        EXPECT_THAT(texts(*gauge), ElementsAreArray(c.labels)) << c.gap;
        for (const auto& label : labels(*gauge)) EXPECT_TRUE(label->selectable());
        gauge->remove();
    }
}

// The list wins even though the gap is set after it.
TEST_F(LinearGaugeTest, AValueListIsDrawnInPlaceOfAGap) {
    auto gauge = makeGauge();
    gauge->addAxisWithList({40, 90});
    gauge->addAxisWithGap(10);
    gauge->draw();
    EXPECT_THAT(texts(*gauge), ElementsAre("40", "90"));
}

// The pointer is 5 wide and 50 high, starting at y = 5, so it overhangs the 40 high bar by 5 at
// both ends. It waits at the left end for at least 900 ms, is on its way at 2000 ms, and by 3000
// ms has its left edge on 10 + 50 * 2.8 = 150.
TEST_F(LinearGaugeTest, ThePointerSlidesToTheValueAfterADelay) {
    auto gauge = makeGauge();
    gauge->draw();
    gauge->setValue(50, 0xCCCCCC);
    auto shown = pointer(*gauge);
    EXPECT_EQ(shown->graphics().commands(),
              (std::vector<Graphics::Command>{fill(0xCCCCCC), Graphics::DrawRect{0, 5, 5, 50}, Graphics::EndFill{}}));
    EXPECT_EQ(shown->x(), 10);
    runtime.advance(900);
    EXPECT_EQ(shown->x(), 10);
    runtime.advance(1100);
    EXPECT_GT(shown->x(), 10);
    EXPECT_LT(shown->x(), 150);
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(shown->x(), 150);
}

// A value of -20 counts as 0, where the pointer already stands, so no slide is started at all. A
// value of 180 counts as 100.
TEST_F(LinearGaugeTest, ValuesOutsideTheScaleAreClamped) {
    auto gauge = makeGauge();
    gauge->draw();
    gauge->setValue(-20);
    EXPECT_FALSE(platform::Tween::isTweening(pointer(*gauge).get()));
    runtime.advance(3000);
    EXPECT_EQ(pointer(*gauge)->x(), 10);
    gauge->setValue(180);
    runtime.advance(3000);
    EXPECT_DOUBLE_EQ(pointer(*gauge)->x(), 290);  // its left edge on the bar's end
}

// A new value puts the pointer back to x = 10 at once and discards a slide that is still waiting.
// If the old slide survived, the pointer would end on 178 instead of staying at 10.
TEST_F(LinearGaugeTest, EachValueRestartsThePointerFromTheLeftEnd) {
    auto gauge = makeGauge();
    gauge->draw();
    gauge->setValue(80);
    runtime.advance(3000);
    gauge->setValue(60);
    EXPECT_EQ(pointer(*gauge)->x(), 10);
    runtime.advance(500);
    gauge->setValue(0);  // while the slide to 60 still waits
    runtime.advance(3000);
    EXPECT_EQ(pointer(*gauge)->x(), 10);
}

// A value set before the first draw is dropped, not kept for later. A later draw erases the
// pointer and stops its slide, which leaves x at 0 rather than at the bar's start of 10.
TEST_F(LinearGaugeTest, NothingIsShownBeforeTheFirstDrawAndADrawDropsThePointer) {
    auto gauge = makeGauge();
    gauge->setValue(50);
    gauge->draw();
    runtime.advance(3000);
    EXPECT_TRUE(pointer(*gauge)->graphics().empty());
    gauge->setValue(50);
    gauge->draw();
    runtime.advance(3000);
    EXPECT_TRUE(pointer(*gauge)->graphics().empty());
    EXPECT_EQ(pointer(*gauge)->x(), 0);
}

// The size is taken before the resize, so the first draw still gives 300 - 20 = 280 by 60 - 20 =
// 40.
TEST_F(LinearGaugeTest, TheContainerSizeIsReadOnce) {
    auto gauge = makeGauge();
    container->resize(600, 120);
    gauge->draw();
    EXPECT_EQ(gauge->linearGaugeWidth(), 280);
    EXPECT_EQ(gauge->linearGaugeHeight(), 40);
}

// From 50 to 50 the scale has no length to divide the bar by. Both gauges still count as drawn and
// keep their two base children, but get no band, label or pointer shape.
TEST_F(LinearGaugeTest, TheVerticalOrientationAndAnEmptyScaleDrawNothing) {
    for (auto gauge : {LinearGauge::create(container, 0, 100, ElementOrientationEnum::VERTICAL),
                       LinearGauge::create(container, 50, 50)}) {
        gauge->addColorRange(0, 100, 0xFF0000);
        gauge->addAxisWithList({50});
        gauge->draw();
        gauge->setValue(50);
        EXPECT_TRUE(gauge->isDrawn());
        EXPECT_EQ(gauge->numChildren(), 2u);
        EXPECT_TRUE(bands(*gauge)->graphics().empty());
        EXPECT_TRUE(pointer(*gauge)->graphics().empty());
    }
}

// Names are looked up without regard to case, and an unknown name gives -1. An unknown code gives
// a text instead of failing, the same one the gauge traces for a wrong placement.
TEST(LinearGaugeEnums, NamesAndCodes) {
    EXPECT_EQ(AxisPlacementEnum::toString(AxisPlacementEnum::UNDER), "UNDER");
    EXPECT_EQ(AxisPlacementEnum::toString(3), "UNKNOWN PLACEMENT TYPE!");
    EXPECT_EQ(AxisPlacementEnum::getId("inside"), AxisPlacementEnum::INSIDE);
    EXPECT_EQ(AxisPlacementEnum::getId("ABOVE"), -1);
    EXPECT_EQ(ElementOrientationEnum::toString(ElementOrientationEnum::VERTICAL), "VERTICAL");
    EXPECT_EQ(ElementOrientationEnum::toString(-1), "UNKNOWN ORIENTATION TYPE!");
    EXPECT_EQ(ElementOrientationEnum::getId("Horizontal"), ElementOrientationEnum::HORIZONTAL);
    EXPECT_EQ(ElementOrientationEnum::getId("diagonal"), -1);
}

}  // namespace
}  // namespace charts_tests
