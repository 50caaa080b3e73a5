/*
 * Tests the decision rules of a measure as plain functions, without engine, camera or clock. Most
 * tests are tables of inputs and expected results placed on both sides of a limit, so that a
 * changed comparison or rounding shows up at the exact value where it matters. The rules cover
 * finger colour, window selection, minimum sample counts, outliers, agreement, capture rate and
 * rounding.
 */
#include "framework/toolbox/dataprocessing/KVRreliableResults.hpp"
#include "healthsensors/veltrin/engine/VeltrinMeasureRules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Rules = VeltrinMeasureRules;

TEST(VeltrinMeasureRules, FingerColourTest) {
    struct Case {
        uint32_t r, g, b;
        bool finger;
    };
    // The noted ratios are the lowest channel over the highest, 20 / 200 = 0.1 and 150 / 200 =
    // 0.75, held against a limit of 0.7. All zeros would divide by zero and must count as no
    // finger.
    const Case cases[] = {
        {200, 30, 20, true},     // ratio 0.1
        {200, 150, 180, false},  // ratio 0.75
        {0, 0, 0, false},        // no ratio
        {120, 120, 120, false},
        {200, 139, 200, true},   // red equals blue: the blue rule, 139 / 200
        {100, 150, 230, true},   // a blue scene passes as the rule stands
        {3, 0, 1, true},         // so does a very dark frame
        {200, 140, 140, false},  // exactly 0.7 is not below
    };
    for (const auto& c : cases) EXPECT_EQ(Rules::isFinger(c.r, c.g, c.b), c.finger) << c.r << "," << c.g << "," << c.b;
}

TEST(VeltrinMeasureRules, NewestWindowSpansMoreThanItsLength) {
    std::vector<SignalData> buffer;
    for (uint32_t t = 0; t <= 3000; t += 50) buffer.push_back({double(t), t});
    EXPECT_FALSE(Rules::latestWindow(buffer, 3000).has_value());  // spans exactly 3000 ms
    // With 3050 added, going back to 50 spans exactly 3000 ms, which is still not enough, so the
    // window has to start at 0 and holds all 62 records.
    buffer.push_back({3050, 3050});
    const auto window = Rules::latestWindow(buffer, 3000);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->size(), 62u);
    EXPECT_EQ(window->front().captureTime, 0u);
    EXPECT_EQ(window->back().captureTime, 3050u);
    EXPECT_FALSE(Rules::latestWindow({}, 3000).has_value());
}

TEST(VeltrinMeasureRules, MinimumSizesByRunTick) {
    // The expected size grows by one every five ticks and starts again at tick 14: 13 gives 2 + 13
    // / 5 = 4, 14 gives 2, and 19 gives 2 + (19 - 14) / 5 = 3.
    const std::pair<int32_t, int32_t> live[] = {{0, 2},  {4, 2},  {5, 3},  {9, 3},  {10, 4}, {13, 4},
                                                {14, 2}, {18, 2}, {19, 3}, {24, 4}, {29, 5}, {33, 5}};
    for (const auto& [tick, size] : live) EXPECT_EQ(Rules::liveMinimumSize(tick), size) << tick;
    // From tick 14 the steps are counted from 14 here too, but without falling back: 18 still
    // gives 9, and 59 gives 9 + 45 / 5 = 18.
    const std::pair<int32_t, int32_t> result[] = {{0, 7},   {4, 7},   {5, 8},   {10, 9}, {14, 9},
                                                  {18, 9},  {19, 10}, {24, 11}, {29, 12}, {59, 18}};
    for (const auto& [tick, size] : result) EXPECT_EQ(Rules::resultMinimumSize(tick), size) << tick;
}

TEST(VeltrinMeasureRules, OutlierFactorByDeviation) {
    // The larger the deviation, the tighter the factor; the limits 5 and 10 already belong to the
    // next step.
    EXPECT_EQ(Rules::outlierFactor(0), 3);
    EXPECT_EQ(Rules::outlierFactor(4.99), 3);
    EXPECT_EQ(Rules::outlierFactor(5), 2);
    EXPECT_EQ(Rules::outlierFactor(9.99), 2);
    EXPECT_EQ(Rules::outlierFactor(10), 1);
}

TEST(VeltrinMeasureRules, AgreementWithTheReliableValues) {
    const KVRreliableResults three({71, 72, 73}, 3, 2);
    const KVRreliableResults six({70, 71, 72, 72, 73, 74}, 3, 2);
    struct Case {
        const KVRreliableResults* reliable;
        int32_t KVR;
        bool valid;
        bool agrees;
    };
    // An invalid 72 agrees with the six values but not with the three, and without reliable values
    // even a valid one does not agree.
    const Case cases[] = {
        {&three, 74, true, true},  {&three, 72, true, true},  {&three, 70, true, false},
        {&six, 72, false, true},   {&six, 75, false, false},  {&three, 72, false, false},
        {nullptr, 72, true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Rules::agrees(c.reliable, c.KVR, c.valid), c.agrees) << c.KVR;
    const KVRreliableResults unreliable({72, 80}, 3, 2);
    // 72 is itself one of the two values, yet a set that is not reliable agrees with nothing here.
    EXPECT_FALSE(Rules::agrees(&unreliable, 72, true));
}

TEST(VeltrinMeasureRules, MeanCaptureRateCountsEveryRecordOverTheSpan) {
    std::vector<SignalData> buffer;
    for (uint32_t i = 0; i <= 100; ++i) buffer.push_back({100, 1000 + i * 50});
    // Dividing the 100 periods by the span would give 20.
    EXPECT_DOUBLE_EQ(Rules::meanFrameCaptureRate(buffer), 20.2);  // 101 records over 5000 ms
    EXPECT_TRUE(std::isnan(Rules::meanFrameCaptureRate({})));
    // Two records with the same time have no span; the rule answers NaN instead of infinity.
    EXPECT_TRUE(std::isnan(Rules::meanFrameCaptureRate({{1, 40}, {2, 40}})));
}

TEST(VeltrinMeasureRules, RoundsHalvesUp) {
    // Rounding halves to even would give 72 here, while 71.5 gives 72 either way.
    EXPECT_EQ(Rules::roundHalfUp(72.5), 73);
    EXPECT_EQ(Rules::roundHalfUp(72.49), 72);
    EXPECT_EQ(Rules::roundHalfUp(71.5), 72);
}

}  // namespace
