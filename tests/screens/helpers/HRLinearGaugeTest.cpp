// The heart-rate gauge in its three set-ups: range, bands in their order and colours, bound labels
// and the pointer's resting place.
#include "helpers/HRLinearGauge.hpp"

#include "SizedContainer.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using platform::Graphics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Draws the gauge in a 300 wide container and reads the result back from its display tree: child 0
// carries the bands as drawing commands, child 1 is the pointer, and the children from index 2 on
// are the labels. Bands and labels can be read right after drawAndSetValue, but the pointer's
// place is read only once the virtual clock has been advanced. The bar is 280 wide, so on the
// resting scale from 40 to 90 one beat takes 5.6 pixels.
class HRLinearGaugeTest : public ::testing::Test {
protected:
    HRLinearGaugeTest() { runtime.stage().setFrameRate(20); }

    // The colours and the value spans of the bands, in drawing order.
    std::vector<std::pair<uint32_t, double>> bands(const LinearGauge& gauge) const {
        std::vector<std::pair<uint32_t, double>> result;
        // A rectangle has no colour of its own in the command list; it takes that of the latest
        // BeginFill, which is carried along here.
        uint32_t colour = 0;
        const auto& sprite = dynamic_cast<const platform::Sprite&>(*gauge.getChildAt(0));
        for (const auto& command : sprite.graphics().commands()) {
            if (const auto* fill = std::get_if<Graphics::BeginFill>(&command))
                colour = std::get<platform::SolidFill>(fill->fill).color;
            // Width stands for the value span: the resting band from 40 to 54 is reported as 14 *
            // 5.6 = 78.4.
            if (const auto* rect = std::get_if<Graphics::DrawRect>(&command)) result.emplace_back(colour, rect->width);
        }
        return result;
    }
    // The cast is to a reference, so a child from index 2 on that is no text field throws and
    // fails the test instead of being skipped.
    static std::vector<std::string> labels(const LinearGauge& gauge) {
        std::vector<std::string> texts;
        for (size_t index = 2; index < gauge.numChildren(); ++index)
            texts.push_back(dynamic_cast<const platform::TextField&>(*gauge.getChildAt(index)).text());
        return texts;
    }
    // Measured in the gauge's own coordinates, where the bar starts at linearGaugeX; expectations
    // therefore add that offset.
    static double pointerX(const LinearGauge& gauge) { return gauge.getChildAt(1)->x(); }
    static const Graphics& pointer(const LinearGauge& gauge) {
        return dynamic_cast<const platform::Sprite&>(*gauge.getChildAt(1)).graphics();
    }

    // Declared before the container, so it exists first and is destroyed after it.
    platform::VirtualRuntime runtime;
    // 300 wide: a bar of 280 between the paddings.
    std::shared_ptr<SizedContainer> container = std::make_shared<SizedContainer>(300, 60);
};

TEST_F(HRLinearGaugeTest, NeutralIsAWhiteBarWithoutLabelsOrPointer) {
    HRLinearGauge gauge(container, -1);
    // The same bounds and value as in the resting test, to show that type -1 ignores both.
    gauge.drawAndSetValue(std::vector<int>{54, 65, 70, 74, 81}, 62);
    // Gives a pointer time to appear, so that the empty result below does not merely come from
    // looking too early.
    runtime.advance(3500);
    const auto& linear = *gauge.linearGauge();
    EXPECT_THAT(bands(linear), ElementsAre(std::pair<uint32_t, double>{0xFFFFFF, 280}));
    EXPECT_THAT(labels(linear), IsEmpty());
    EXPECT_THAT(pointer(linear).commands(), IsEmpty());
}

TEST_F(HRLinearGaugeTest, RestingShowsTheSixCategoriesOfTheRowBetween40And90) {
    // No range is passed: the resting type brings its own, 40 to 90.
    HRLinearGauge gauge(container, HRTypeEnum::RESTING);
    gauge.drawAndSetValue(std::vector<int>{54, 65, 70, 74, 81}, 62);
    const auto& linear = *gauge.linearGauge();
    const double unit = 280.0 / 50;
    // The factors are the gaps between neighbouring bounds, with the ends of the range added: 54 -
    // 40 = 14, 65 - 54 = 11, and so on to 90 - 81 = 9. Together they make 50, the whole bar.
    const std::vector<std::pair<uint32_t, double>> expected = {
        {0x33B5E5, 14 * unit}, {0x99CC00, 11 * unit}, {0x669900, 5 * unit},
        {0xFFBB33, 4 * unit},  {0xFF4444, 7 * unit},  {0xCC0000, 9 * unit}};
    ASSERT_EQ(bands(linear).size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(bands(linear)[index].first, expected[index].first) << index;
        EXPECT_NEAR(bands(linear)[index].second, expected[index].second, 1e-9) << index;
    }
    EXPECT_THAT(labels(linear), ElementsAre("54", "65", "70", "74", "81"));
    runtime.advance(3500);
    // 62 lies 22 above the start of the range, so the pointer rests 22 * 5.6 = 123.2 pixels into
    // the bar.
    EXPECT_NEAR(pointerX(linear), linear.linearGaugeX() + 22 * unit, 1e-6);
}

TEST_F(HRLinearGaugeTest, PointerIsHeldAtTheNearerEndOfTheRange) {
    // 38 is below the range and goes to its start, 40 is the start itself, and 95 is beyond 90 and
    // goes to the far end of the bar.
    const std::pair<int, double> cases[] = {{38, 0}, {40, 0}, {95, 280}};
    for (const auto& [value, offset] : cases) {
        HRLinearGauge gauge(container, HRTypeEnum::RESTING);
        gauge.drawAndSetValue(std::vector<int>{54, 65, 70, 74, 81}, value);
        runtime.advance(3500);
        EXPECT_NEAR(pointerX(*gauge.linearGauge()), gauge.linearGauge()->linearGaugeX() + offset, 1e-6) << value;
        // The container is shared by the rounds, so each gauge is taken out before the next one is
        // made.
        gauge.clear();
    }
}

TEST_F(HRLinearGaugeTest, TrainingRunsFromTheCallersMinimumWithTheFiveZones) {
    // Without a resting rate the start is half the maximum. With one it is the resting rate plus
    // half the distance to the maximum: 60 + 130 / 2 = 125.
    EXPECT_EQ(HRLinearGauge::trainingMinValue(190, -1), 95);
    EXPECT_EQ(HRLinearGauge::trainingMinValue(190, 60), 125);
    // 60 + 125 / 2 is 122.5; the fraction is dropped.
    EXPECT_EQ(HRLinearGauge::trainingMinValue(185, 60), 122);
    HRLinearGauge gauge(container, HRTypeEnum::TRAINING, 125, 190);
    // Four bounds part the range into five zones. The value 200 is above the maximum of 190, so
    // the pointer is expected at the right end.
    gauge.drawAndSetValue(std::vector<int>{138, 151, 170, 177}, 200);
    const auto& linear = *gauge.linearGauge();
    std::vector<uint32_t> colours;
    for (const auto& band : bands(linear)) colours.push_back(band.first);
    EXPECT_THAT(colours, ElementsAre(0x6DCAEC, 0x33B5E5, 0x99CC00, 0xFFBB33, 0xFF4444));
    EXPECT_THAT(labels(linear), ElementsAre("138", "151", "170", "177"));
    runtime.advance(3500);
    EXPECT_NEAR(pointerX(linear), linear.linearGaugeX() + 280, 1e-6);
}

TEST_F(HRLinearGaugeTest, AFixedRestingRateAboveTheMaximumKeepsTheScaleRising) {
    // Resting 160 and maximum 150: the zone bounds fall and the computed start would pass the end.
    const int start = HRLinearGauge::trainingMinValue(150, 160);
    // Resting plus half the distance would give 160 - 5 = 155, above the maximum of 150, so the
    // start falls back to half the maximum.
    EXPECT_EQ(start, 75);
    HRLinearGauge gauge(container, HRTypeEnum::TRAINING, start, 150);
    gauge.drawAndSetValue(std::vector<int>{154, 153, 151, 151}, 140);
    const auto& linear = *gauge.linearGauge();
    // The bounds 151 to 154 are all beyond the end at 150, so nothing divides the bar: the first
    // zone's colour fills it, and no bound gets a label.
    ASSERT_EQ(bands(linear).size(), 1u);
    EXPECT_EQ(bands(linear)[0].first, 0x6DCAEC);
    EXPECT_NEAR(bands(linear)[0].second, 280, 1e-9);
    EXPECT_THAT(labels(linear), IsEmpty());
}

TEST_F(HRLinearGaugeTest, ClearTakesTheGaugeAwayAndAnUnknownTypeMakesNone) {
    HRLinearGauge gauge(container, HRTypeEnum::RESTING);
    EXPECT_EQ(container->numChildren(), 1u);
    gauge.clear();
    EXPECT_EQ(container->numChildren(), 0u);
    // Drawing after clear must not bring the gauge back; the final count of children covers this
    // as well as the unknown type.
    gauge.drawAndSetValue(std::vector<int>{54, 65, 70, 74, 81}, 60);
    HRLinearGauge none(container, 5);
    // With a type that makes no gauge, drawing must still be harmless, here with its default
    // arguments.
    none.drawAndSetValue();
    EXPECT_EQ(container->numChildren(), 0u);
}

}  // namespace
}  // namespace screens_tests
