/*
 * Checks the chain from a raw series to its components: basic figures of a series, the moving
 * averages that split it, and the extended set that holds the slow, fast and smoothed parts with
 * the figures drawn from them. The slow part is a moving average of the values, the fast part is
 * what remains, and the smoothed part averages the fast one again. Small hand-worked series pin
 * the window edges, and pulses check that the parts fit together. NaN stands for a figure that
 * cannot be computed, so those checks use isnan, as NaN equals nothing.
 */
#include "framework/toolbox/signalprocessing/ExtendedSignalDataSetObject.hpp"
#include "framework/toolbox/signalprocessing/SignalFilteringTools.hpp"
#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"

#include "SignalFixtures.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using signal_fixtures::constant;
using signal_fixtures::pulse;

// The time is advanced before it is stored, so the first value lies at 50 ms and not at 0.
std::vector<SignalData> valuesOf(std::initializer_list<double> amplitudes) {
    std::vector<SignalData> values;
    uint32_t time = 0;
    for (const double amplitude : amplitudes) values.push_back({amplitude, time += 50});
    return values;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A size mismatch leaves this helper before the loop can index past the shorter vector. The
    // calling test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

TEST(SignalDataSetObject, FiguresOfASeries) {
    // One value has no interval, so the period is 0 and the rate NaN, while the mean, minimum and
    // maximum are the value itself.
    const SignalDataSetObject one({{42.5, 700}});
    EXPECT_EQ(one.nbFrames(), 1u);
    EXPECT_EQ(one.timespan(), 0u);
    EXPECT_EQ(one.samplingPeriod(), 0u);
    EXPECT_TRUE(std::isnan(one.samplingRate()));
    EXPECT_EQ(one.SA(), 0);
    EXPECT_EQ(one.SM(), 42.5);
    EXPECT_EQ(one.minValue(), 42.5);
    EXPECT_EQ(one.maxValue(), 42.5);
    EXPECT_EQ(one.timeOrigin(), 700u);

    // Equal capture times span no time: no rate rather than an infinite one.
    const SignalDataSetObject sameTime({{1, 300}, {2, 300}});
    EXPECT_EQ(sameTime.samplingPeriod(), 0u);
    EXPECT_TRUE(std::isnan(sameTime.samplingRate()));

    // 101 values have 100 gaps of 50 ms, hence a span of 5000 ms, a period of 50 ms and a rate of
    // 20 per second.
    const SignalDataSetObject window(pulse(1.25, 101));
    EXPECT_EQ(window.timespan(), 5000u);
    EXPECT_EQ(window.samplingPeriod(), 50u);
    EXPECT_EQ(window.samplingRate(), 20);

    const SignalDataSetObject mixed(valuesOf({3, -1, 7, 2}));
    EXPECT_EQ(mixed.minValue(), -1);
    EXPECT_EQ(mixed.maxValue(), 7);
    // SA is the distance between the extremes, 7 - (-1) = 8, and SM is the mean, 11 / 4 = 2.75.
    EXPECT_EQ(mixed.SA(), 8);
    EXPECT_EQ(mixed.SM(), 2.75);
    EXPECT_EQ(mixed.signalTimelineDataSet(), (std::vector<uint32_t>{50, 100, 150, 200}));
    EXPECT_EQ(mixed.signalAmplitudeDataSet(), (std::vector<double>{3, -1, 7, 2}));

    // A single NaN must reach the extremes. Plain comparisons with NaN are false, so a simple
    // minimum or maximum loop would pass over it and return 1 and 3.
    const SignalDataSetObject withNaN(valuesOf({1, NAN, 3}));
    EXPECT_TRUE(std::isnan(withNaN.minValue()) && std::isnan(withNaN.maxValue()) && std::isnan(withNaN.SA()));
}

TEST(SignalDataSetObject, RefusesAnEmptySeries) {
    testing_support::PopUpRecorder popUps;
    try {
        SignalDataSetObject set({});
        FAIL();
    } catch (const SignalProcessingError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::INVALID_PARAMETER);
        EXPECT_NE(error.message().find("The signalDataSetInstance cannot be empty."), std::string::npos);
    }
    EXPECT_THROW(ExtendedSignalDataSetObject({}), SignalProcessingError);
}

TEST(SignalFilteringTools, MovingAverageWindowsShrinkAtBothEdges) {
    const std::vector<double> ramp{1, 2, 3, 4, 5, 6};
    // For a half width h the window covers i - h to i + h - 1, so it holds 2h values and leans
    // towards the past. At index 2 it averages 1, 2, 3, 4 to 2.5; at index 5 only 4, 5, 6 remain
    // and give 5. The divisor is the number of values left after clipping.
    const auto once = SignalFilteringTools::movingAverage(ramp, 2);
    expectNear(once, {1.5, 2, 2.5, 3.5, 4.5, 5});
    expectNear(SignalFilteringTools::movingAverage(once, 2), {1.75, 2, 2.375, 3.125, 3.875, 13.0 / 3});
    // By default the slow component is the moving average applied twice, whereas the smoothing
    // filter below makes one pass and defaults to a half width of 2.
    expectNear(SignalFilteringTools::extractSlowlyVaryingComponent(valuesOf({1, 2, 3, 4, 5, 6}), 2),
               {1.75, 2, 2.375, 3.125, 3.875, 13.0 / 3});
    expectNear(SignalFilteringTools::smoothingFilter(valuesOf({1, 2, 3, 4, 5, 6})), {1.5, 2, 2.5, 3.5, 4.5, 5});

    // Fewer values than a window: clipped on both sides, never read past the ends.
    expectNear(SignalFilteringTools::movingAverage({4, 8}, 3), {6, 6});

    // With h = 0 the window i to i - 1 is empty, so there is nothing to average and each output is
    // NaN.
    for (const double value : SignalFilteringTools::movingAverage(ramp, 0)) EXPECT_TRUE(std::isnan(value));
}

TEST(SignalFilteringTools, AReferenceLendsItsEarlierValuesAsMargin) {
    const auto reference = valuesOf({1, 2, 3, 4, 5, 6});
    // The tail repeats the last two values of the reference, so the four before them can serve as
    // margin.
    const std::vector<SignalData> tail(reference.end() - 2, reference.end());
    // Input 4, 5, 6 (h = 1 of margin), averaged over i - 1 ... i, the first output dropped.
    expectNear(SignalFilteringTools::extractSlowlyVaryingComponent(tail, 1, 1, &reference), {4.5, 5.5});
    // The smoothing takes 2h of margin: 3, 4, 5, 6 gives 3, 3.5, 4.5, 5.5.
    expectNear(SignalFilteringTools::smoothingFilter(tail, 1, &reference), {4.5, 5.5});

    testing_support::PopUpRecorder popUps;
    // The roles are swapped here: a reference of two values has nothing earlier to lend to a
    // series of six. The next call fails because a slow component needs one value for each input
    // value.
    EXPECT_THROW(SignalFilteringTools::extractSlowlyVaryingComponent(reference, 1, 1, &tail), SignalProcessingError);
    EXPECT_THROW(SignalFilteringTools::substractSlowlyVaryingComponent(reference, {1, 2}), SignalProcessingError);
}

TEST(ExtendedSignalDataSetObject, SlowHalfWidthFollowsTheValuesPerWindow) {
    // Values 50 ms apart give 1000 / 50 = 20, and the length of the series does not change it.
    // Equal times give a period of 0, for which the width becomes 0.
    EXPECT_EQ(ExtendedSignalDataSetObject(pulse(1.25, 102)).slowlyVaryingComponentHalfWidth(), 20u);
    EXPECT_EQ(ExtendedSignalDataSetObject(pulse(1.25, 61)).slowlyVaryingComponentHalfWidth(), 20u);
    EXPECT_EQ(ExtendedSignalDataSetObject({{5, 10}, {6, 10}}).slowlyVaryingComponentHalfWidth(), 0u);
}

TEST(ExtendedSignalDataSetObject, AConstantHasNoFastComponentAndNoPeak) {
    const ExtendedSignalDataSetObject set(constant(80));
    for (const double value : set.slowlyVaryingComponentDataSetObject().signalAmplitudeDataSet())
        EXPECT_NEAR(value, 80, 1e-12);
    // Averaging can leave rounding errors, so the fast part is only near zero. FF and FFPA must
    // still be exactly 0, which stands for no peak.
    EXPECT_NEAR(set.fastVaryingComponentDataSetObject().SA(), 0, 1e-12);
    EXPECT_EQ(set.fastVaryingComponentDataSetObject().signalTimelineDataSet(), set.signalTimelineDataSet());
    EXPECT_EQ(set.FF(), 0);
    EXPECT_EQ(set.FFPA(), 0);
    EXPECT_TRUE(std::isnan(set.FFCR()));
    EXPECT_TRUE(std::isnan(set.SQ()));
}

TEST(ExtendedSignalDataSetObject, ComponentsAddUpAndTheSmoothedOneUsesItsHalfWidth) {
    const ExtendedSignalDataSetObject set(pulse(1.25));
    const auto& values = set.signalAmplitudeDataSet();
    const auto& slow = set.slowlyVaryingComponentDataSetObject().signalAmplitudeDataSet();
    const auto& fast = set.fastVaryingComponentDataSetObject().signalAmplitudeDataSet();
    // Subtracting the slow part and adding it back may round, so the sum is compared to within a
    // few units in the last place.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_DOUBLE_EQ(slow[i] + fast[i], values[i]);
    expectNear(set.smoothedFastVaryingComponentDataSetObject().signalAmplitudeDataSet(),
               SignalFilteringTools::movingAverage(fast, 3));
}

TEST(ExtendedSignalDataSetObject, ACopyHasTheSameFiguresWhicheverWereRead) {
    const ExtendedSignalDataSetObject source(pulse(1.25), 1000, 3, 0.5, 220.0 / 60);
    // The copy is taken before any figure of the source has been read, so it must be able to
    // supply its own figures.
    const ExtendedSignalDataSetObject copy(source);
    EXPECT_EQ(copy.FF(), source.FF());
    EXPECT_EQ(copy.FFPA(), source.FFPA());
    EXPECT_EQ(copy.FFCR(), source.FFCR());
    EXPECT_EQ(copy.fastVaryingComponentDataSetObject().signalAmplitudeDataSet(),
              source.fastVaryingComponentDataSetObject().signalAmplitudeDataSet());
    EXPECT_EQ(copy.smoothedFastVaryingComponentDataSetObject().signalAmplitudeDataSet(),
              source.smoothedFastVaryingComponentDataSetObject().signalAmplitudeDataSet());
    EXPECT_EQ(copy.lowFrequencyThreshold(), 0.5);

    // Reading FFCR before FF must give the same results as the order above, so neither figure may
    // rely on the other having been read first.
    const ExtendedSignalDataSetObject ratioFirst(pulse(1.25), 1000, 3, 0.5, 220.0 / 60);
    EXPECT_EQ(ratioFirst.FFCR(), source.FFCR());
    EXPECT_EQ(ratioFirst.FF(), source.FF());
}

TEST(ExtendedSignalDataSetObject, AReferenceSeriesSmoothsWithItsMargin) {
    const auto whole = std::make_shared<const std::vector<SignalData>>(pulse(1.25, 160));
    // The tail starts at value 58 of 160, which leaves 58 earlier values as margin. Borrowed
    // values must be dropped from the outputs again, so both components keep 102.
    const std::vector<SignalData> tail(whole->end() - 102, whole->end());
    const ExtendedSignalDataSetObject set(tail, 1000, 3, 0.5, 220.0 / 60, whole);
    EXPECT_EQ(set.smoothedFastVaryingComponentDataSetObject().nbFrames(), 102u);
    EXPECT_EQ(set.slowlyVaryingComponentDataSetObject().nbFrames(), 102u);
    // This compares pointers: the set has to hand back the very series it was given, not an equal
    // copy.
    EXPECT_EQ(set.refToOriginalSignalDataSet(), whole);
}

}  // namespace
