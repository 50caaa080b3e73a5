// The engine on real fingertip recordings, played as a phone's camera delivers them, against the heart
// rate of the chest strap worn while each was made.
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/DefaultCamera.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using S = VeltrinStatesEnum;

// The chest strap's heart rate over [fromMs, toMs) of a recording: 60000 over the mean of the RR
// intervals that end inside it, as the recordings' README defines it.
double referenceRate(const std::filesystem::path& rrFile, double fromMs, double toMs) {
    std::ifstream in(rrFile);
    double endMs = 0, sum = 0;
    int count = 0;
    for (double interval; in >> interval;) {
        endMs += interval;
        if (endMs >= fromMs && endMs < toMs) {
            sum += interval;
            ++count;
        }
    }
    return count ? 60000 / (sum / count) : NAN;
}

// The recordings live beside the project (scripts/test points TEMBREL_DATA_DIR at them); a
// developer's machine without them skips, but a directory named and missing them fails.
std::filesystem::path recordingsDir() {
    const char* dataDir = std::getenv("TEMBREL_DATA_DIR");
    return dataDir ? std::filesystem::path(dataDir) / "ppg" : std::filesystem::path();
}

// What the shipped measure (a 30 s run with the smart end) gives on each recording. The span of the
// comparison is that of the analysed windows: the 5 s before the run and the run itself.
TEST(RecordedMeasure, EachRecordingGivesTheChestStrapRateWithinFiveBeatsAMinute) {
    const auto dir = recordingsDir();
    if (dir.empty()) GTEST_SKIP() << "TEMBREL_DATA_DIR is not set";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    struct Case {
        const char* subject;
        int32_t KVRmean;
        int32_t nbValidSamples;
    };
    // The chest strap gives 75.5, 69.3 and 87.8 bpm over these spans.
    const Case cases[] = {{"subject_05", 75, 15}, {"subject_08", 66, 12}, {"subject_20", 84, 14}};
    constexpr double toleranceBpm = 5;
    constexpr double windowMs = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        testing_support::PopUpRecorder popUps;
        platform::VirtualRuntime runtime;
        runtime.stage().start();
        auto recording = platform::MeanColourRecording::load(dir / c.subject / "PPG.csv");
        testing_support::DefaultCamera defaultCamera(std::make_shared<platform::RecordedCamera>(std::move(recording)));
        Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), 1,
                       std::make_shared<VeltrinMeasurementConditions>(), VeltrinContext{});
        engine.connectCamera();
        engine.authorizeCamera();
        // The recording starts with the capture, at the start of the measure.
        const double captureStartMs = runtime.getTimer();
        engine.startMeasure(30, 10);
        double runStartMs = NAN;
        for (int i = 0; i < 1200 && engine.state() != S::END_MEASURE_STATE && engine.state() != S::FAILURE_STATE; ++i) {
            runtime.advance(50);
            if (std::isnan(runStartMs) && engine.state() == S::RUN_MEASURE_STATE) runStartMs = runtime.getTimer();
        }
        ASSERT_EQ(engine.state(), S::END_MEASURE_STATE) << S::toString(engine.state());
        EXPECT_EQ(engine.measureStatus(), PulseMeasureStatusEnum::FINISHED_VALID);
        EXPECT_EQ(engine.measureEndingType(), PulseMeasureEndingsEnum::NORMAL_ENDING);
        const auto result = engine.pulseMeasureResult();
        EXPECT_EQ(result.KVRmean(), c.KVRmean);
        EXPECT_EQ(result.nbSamples(), 15);
        EXPECT_EQ(result.nbValidSamples(), c.nbValidSamples);
        const double reference = referenceRate(dir / c.subject / "RR.txt", runStartMs - captureStartMs - windowMs,
                                               runtime.getTimer() - captureStartMs);
        EXPECT_NEAR(result.KVRmean(), reference, toleranceBpm);
        EXPECT_TRUE(popUps.requests().empty());
    }
}

// A fingertip with a 75 bpm pulse filmed at 30 frames a second for 45 s: long enough for one shipped
// measure, finger detection and calibration included, and no longer.
platform::MeanColourRecording pulseRecording() {
    constexpr uint32_t durationMs = 45000;
    std::string csv = "time,R,G,B\n";
    for (uint32_t timeMs = 0; timeMs <= durationMs; timeMs += 33) {
        const double pulse = 2 * std::sin(2 * std::numbers::pi * 75.0 / 60.0 * timeMs / 1000.0);
        csv += std::to_string(timeMs) + "," + std::to_string(200 + pulse) + "," + std::to_string(40 + pulse) + "," +
               std::to_string(30 + pulse) + "\n";
    }
    return platform::MeanColourRecording::parse(csv, "pulse.csv");
}

// The recording is played again for each measure: a measure begun after the recording's end sees
// the same fingertip as the first one, not the flat last frame.
TEST(RecordedMeasure, TwoMeasuresARecordingsLengthApartBothGiveTheRecordingsValue) {
    testing_support::PopUpRecorder popUps;
    platform::VirtualRuntime runtime;
    runtime.stage().start();
    auto recording = pulseRecording();
    const uint32_t recordingMs = recording.durationMs();
    testing_support::DefaultCamera defaultCamera(std::make_shared<platform::RecordedCamera>(std::move(recording)));
    Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), 1,
                   std::make_shared<VeltrinMeasurementConditions>(), VeltrinContext{});
    engine.connectCamera();
    engine.authorizeCamera();
    std::vector<int32_t> values;
    for (int measure = 0; measure < 2; ++measure) {
        SCOPED_TRACE(measure);
        const uint64_t startMs = runtime.getTimer();
        engine.startMeasure(30, 10);
        while (runtime.getTimer() - startMs < recordingMs && engine.state() != S::END_MEASURE_STATE &&
               engine.state() != S::FAILURE_STATE)
            runtime.advance(50);
        ASSERT_EQ(engine.state(), S::END_MEASURE_STATE)
            << PulseMeasureEndingsEnum::toString(engine.measureEndingType());
        values.push_back(engine.pulseMeasureResult().KVRmean());
        runtime.advance(recordingMs);
    }
    EXPECT_EQ(values[0], 75);
    EXPECT_EQ(values[1], values[0]);
    EXPECT_TRUE(popUps.requests().empty());
}

}  // namespace
