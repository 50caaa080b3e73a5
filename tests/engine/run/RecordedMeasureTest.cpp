// The engine on real fingertip recordings, played as a phone's camera delivers them: each ends with a
// result or a clear failure.
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/DefaultCamera.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

using S = VeltrinStatesEnum;

TEST(RecordedMeasure, EveryRecordingEndsWithAnOutcome) {
    const char* dataDir = std::getenv("TEMBREL_DATA_DIR");
    if (!dataDir || !std::filesystem::exists(std::filesystem::path(dataDir) / "ppg")) GTEST_SKIP() << "no recordings";
    for (const char* subject : {"subject_05", "subject_08", "subject_20"}) {
        testing_support::PopUpRecorder popUps;
        platform::VirtualRuntime runtime;
        runtime.stage().start();
        auto recording = platform::MeanColourRecording::load(std::filesystem::path(dataDir) / "ppg" / subject / "PPG.csv");
        testing_support::DefaultCamera defaultCamera(std::make_shared<platform::RecordedCamera>(std::move(recording)));
        Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), 1,
                       std::make_shared<VeltrinMeasurementConditions>(), VeltrinContext{});
        engine.connectCamera();
        engine.authorizeCamera();
        engine.startMeasure(30, 10);
        for (int i = 0; i < 1200 && engine.state() != S::END_MEASURE_STATE && engine.state() != S::FAILURE_STATE; ++i)
            runtime.advance(50);
        ASSERT_TRUE(engine.state() == S::END_MEASURE_STATE || engine.state() == S::FAILURE_STATE) << subject;
        std::cout << subject << ": " << S::toString(engine.state()) << ", "
                  << PulseMeasureEndingsEnum::toString(engine.measureEndingType());
        if (engine.state() == S::END_MEASURE_STATE) {
            const auto result = engine.pulseMeasureResult();
            std::cout << ", KVRmean " << result.KVRmean() << " (" << result.nbValidSamples() << "/" << result.nbSamples()
                      << " valid)";
        }
        std::cout << "\n";
        EXPECT_TRUE(popUps.requests().empty()) << subject;
    }
}

}  // namespace
