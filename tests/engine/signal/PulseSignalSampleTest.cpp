/*
 * Feeds synthetic pulses and constants into signal samples and checks the heart rate, the quality
 * figures and the calibration errors that come out. A series goes in with a frequency band and a
 * frame rate, and a sample with calibration errors is expected to be invalid. The plain
 * PulseSignalSample is held against the VeltrinSignalSample to show which results need the latter.
 * Expected figures belong to the exact fixture series, so a change to the fixtures shifts them.
 */
#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"
#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"

#include "SignalFixtures.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using signal_fixtures::constant;
using signal_fixtures::pulse;
using Errors = std::optional<std::vector<uint32_t>>;

constexpr uint32_t LL = VeltrinSignalSample::CALIBRATING_LL;
constexpr uint32_t LSQ = VeltrinSignalSample::CALIBRATING_LSQ;
constexpr uint32_t IFR = VeltrinSignalSample::CALIBRATING_IFR;

// As the engine builds them.
VeltrinSignalSample sampleOf(std::vector<SignalData> values, double fps = 20) {
    // The band runs from 0.5 to 3.67 Hz, or 30 to 220 beats a minute. The fps argument is separate
    // from the times stored in the values, so a test can space the values differently and leave
    // fps at 20.
    return VeltrinSignalSample(std::move(values), 1000, 3, 30.0 / 60, 220.0 / 60, nullptr, fps);
}

TEST(VeltrinSignalSample, APulseWindowPassesAndGivesItsHeartRate) {
    const auto sample = sampleOf(pulse(1.25));
    EXPECT_NEAR(sample.PSQ(), 2.122, 0.001);
    EXPECT_FALSE(sample.calibrationErrors().has_value());
    EXPECT_EQ(sample.KVR(), 75);
    EXPECT_NEAR(sample.PCR(), 4.648, 0.001);
    EXPECT_TRUE(sample.isValidSample());
    EXPECT_EQ(sample.FCR(), 20);
    // The tolerance is needed because the window holds no whole number of cycles: 102 values are
    // six cycles of 16 plus 6 spare ones, which lift the plain mean about 0.08 above 100.
    EXPECT_NEAR(sample.PSM(), 100, 0.1);
    EXPECT_EQ(sample.FPS(), 20);

    // The rates are not exactly 60 and 120. They match multiples of 20/128 Hz: 6 steps are 0.9375
    // Hz, or 56 a minute, and 13 steps are 2.031 Hz, or 122. The 1.25 Hz pulse falls exactly on
    // step 8.
    const std::pair<double, int32_t> rates[] = {{1.0, 56}, {2.0, 122}};
    for (const auto& [frequency, kvr] : rates) EXPECT_EQ(sampleOf(pulse(frequency)).KVR(), kvr) << frequency;

    // The 3 s calibration window scores lower: the quality is a sum, not a mean.
    EXPECT_NEAR(sampleOf(pulse(1.25, 62)).PSQ(), 1.24, 0.01);
}

TEST(VeltrinSignalSample, CalibrationErrors) {
    struct Case {
        const char* what;
        std::vector<SignalData> values;
        Errors errors;
    };
    // The slow cases keep the default fps of 20, so their IFR comes from the 125 ms spacing of the
    // values. A single value has no spacing to judge and reports only LSQ.
    const Case cases[] = {
        {"dim at 20 per second", pulse(1.25, 102, 50, 12), std::vector<uint32_t>{LL}},
        {"dim at 8 per second", pulse(1.25, 41, 125, 12), std::vector<uint32_t>{LL, IFR}},
        {"bright at 8 per second", pulse(1.25, 41, 125), std::vector<uint32_t>{IFR}},
        {"constant and bright", constant(100), std::vector<uint32_t>{LSQ}},
        {"a single value", constant(100, 1), std::vector<uint32_t>{LSQ}},
        {"too strong a pulse", signal_fixtures::series(102, 50, [](double t) { return 100 + 60 * std::sin(7.85 * t); }),
         std::vector<uint32_t>{LSQ}},
    };
    for (const auto& c : cases) {
        const auto sample = sampleOf(c.values);
        // The vectors are compared in order, so LL has to come before IFR.
        EXPECT_EQ(sample.calibrationErrors(), c.errors) << c.what;
        EXPECT_EQ(sample.KVR(), -1) << c.what;
        EXPECT_FALSE(sample.isValidSample()) << c.what;
    }
    EXPECT_EQ(sampleOf(constant(100)).PCR(), 0);
}

TEST(VeltrinSignalSample, ALastValueOfZeroGivesNoQuality) {
    // The newest value scales the quality: SQ = sum x x[n-1]^0.62 / 10.
    auto values = pulse(1.25);
    values.back().amplitude = 0;
    const auto sample = sampleOf(values);
    EXPECT_EQ(sample.PSQ(), 0);
    EXPECT_EQ(sample.calibrationErrors(), Errors(std::vector<uint32_t>{LSQ}));
}

TEST(VeltrinSignalSample, RefusesANaNFrameRate) {
    testing_support::PopUpRecorder popUps;
    try {
        sampleOf(pulse(1.25), NAN);
        FAIL();
    } catch (const SignalProcessingError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::INVALID_PARAMETER);
        EXPECT_NE(error.message().find("FPS must be a number."), std::string::npos);
    }
}

TEST(VeltrinSignalSample, ACopyKeepsEverything) {
    for (const auto& values : {pulse(1.25), pulse(1.25, 102, 50, 12)}) {
        // 19.5 differs from the default of 20 and from the rate of the values, so a copy that
        // recomputed or defaulted it would show.
        const auto source = sampleOf(values, 19.5);
        const VeltrinSignalSample copy(source);
        EXPECT_EQ(copy.calibrationErrors(), source.calibrationErrors());
        EXPECT_EQ(copy.KVR(), source.KVR());
        EXPECT_EQ(copy.isValidSample(), source.isValidSample());
        EXPECT_DOUBLE_EQ(copy.PCR(), source.PCR());
        EXPECT_EQ(copy.PSQ(), source.PSQ());
        EXPECT_EQ(copy.FPS(), 19.5);
        EXPECT_EQ(copy.fastVaryingComponentDataSetObject().signalAmplitudeDataSet(),
                  source.fastVaryingComponentDataSetObject().signalAmplitudeDataSet());
    }
}

TEST(PulseSignalSample, NeverPassesCalibrationOnItsOwn) {
    // The same values and band give the same PCR as above, but no rate and no quality, even though
    // the sample counts as calibrated.
    const PulseSignalSample sample(pulse(1.25), 1000, 3, 0.5, 220.0 / 60);
    EXPECT_FALSE(sample.calibrationErrors().has_value());
    EXPECT_TRUE(sample.isCalibrated());
    EXPECT_EQ(sample.KVR(), -1);
    EXPECT_FALSE(sample.isValidSample());
    EXPECT_NEAR(sample.PCR(), 4.648, 0.001);
    EXPECT_TRUE(std::isnan(sample.PSQ()));
}

TEST(VeltrinSignalSample, AStalledCameraGivesNoValidSample) {
    // 5 values a second: the band reaches past the spectrum.
    for (const double frequency : {0.7, 1.2, 2.2}) {
        // At 5 values a second the spectrum ends at 2.5 Hz, while the band goes on to 3.67 Hz.
        const auto sample = sampleOf(pulse(frequency, 26, 200), 5);
        EXPECT_EQ(sample.calibrationErrors(), Errors(std::vector<uint32_t>{IFR})) << frequency;
        EXPECT_FALSE(sample.isValidSample());
        const double ratio = sample.PCR();
        EXPECT_TRUE(std::isnan(ratio) || ratio >= 0);
    }
}

}  // namespace
