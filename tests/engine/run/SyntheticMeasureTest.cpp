// Whole measures through the runtime camera sensor over the synthetic camera, as the application
// runs them on a phone, on the virtual clock.
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/DefaultCamera.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

namespace {

using S = VeltrinStatesEnum;
using Endings = PulseMeasureEndingsEnum;

// Holds one engine on a synthetic camera with its own virtual clock, so each measure starts from a
// fresh state. Construction leaves the engine connected and authorised; a test can still adjust
// the engine or the camera before it calls run().
struct SyntheticMeasure {
    explicit SyntheticMeasure(platform::SyntheticCamera::Settings settings)
        : camera(std::make_shared<platform::SyntheticCamera>(std::move(settings))), defaultCamera(camera) {
        runtime.stage().start();
        sensor = std::make_shared<MobileCameraSensor>();
        engine = std::make_unique<Veltrin>(sensor, runtime.stage(), 1, std::make_shared<VeltrinMeasurementConditions>(),
                                           VeltrinContext{});
        engine->connectCamera();
        engine->authorizeCamera();
    }

    void run(uint32_t duration = 30) {
        engine->startMeasure(duration, 10);
        // Each step moves the clock by 50 ms, so 2400 steps cap the wait at 120 s of virtual time.
        // A measure stuck in detection, calibration or running leaves the loop in that state, and
        // the state checks of the tests then fail.
        for (int i = 0;
             i < 2400 && (engine->state() == S::DETECT_FINGER_STATE || engine->state() == S::CALIBRATION_STATE ||
                          engine->state() == S::RUN_MEASURE_STATE);
             ++i)
            runtime.advance(50);
    }

    testing_support::PopUpRecorder popUps;
    // Members are destroyed in reverse order, so the engine goes before the runtime whose stage it
    // was given.
    platform::VirtualRuntime runtime;
    // Declared before defaultCamera, which is initialised from it. Both hold the same camera, so a
    // test can script finger motion on the one being filmed.
    std::shared_ptr<platform::SyntheticCamera> camera;
    testing_support::DefaultCamera defaultCamera;
    std::shared_ptr<MobileCameraSensor> sensor;
    std::unique_ptr<Veltrin> engine;
};

TEST(SyntheticMeasure, AFingertipWithABinCentredPulseGivesThatRate) {
    // In hertz these are 0.9375, 1.25 and 1.5625, that is 6, 8 and 10 times the 0.15625 Hz bin
    // spacing of 20 values per second.
    for (const double rate : {56.25, 75.0, 93.75}) {
        platform::SyntheticCamera::Settings settings;
        settings.pulseRateBpm = rate;
        SyntheticMeasure measure(settings);
        // The sensor is built without a camera argument, so the name shows that the default camera
        // reached the engine.
        EXPECT_EQ(measure.engine->camName(), "Synthetic camera");
        measure.run();
        ASSERT_EQ(measure.engine->state(), S::END_MEASURE_STATE) << rate;
        EXPECT_EQ(measure.engine->measureEndingType(), Endings::NORMAL_ENDING);
        // Rounds to the nearest whole beat: 56.25 gives 56 and 93.75 gives 94.
        EXPECT_EQ(measure.engine->pulseMeasureResult().KVRmean(), int(rate + 0.5)) << rate;
        EXPECT_EQ(measure.engine->video(), nullptr);  // the capture has stopped
    }
}

TEST(SyntheticMeasure, NoiseAndJitterStillGiveTheRate) {
    platform::SyntheticCamera::Settings settings;
    // The pulse rate keeps its default in Settings, and the expected 75 depends on that.
    settings.noise = 0.3;
    settings.jitterMs = 10;
    SyntheticMeasure measure(settings);
    measure.run();
    ASSERT_EQ(measure.engine->state(), S::END_MEASURE_STATE);
    EXPECT_EQ(measure.engine->pulseMeasureResult().KVRmean(), 75);
}

TEST(SyntheticMeasure, NoFingerOnTheLensTimesOut) {
    platform::SyntheticCamera::Settings settings;
    settings.fingerOnLens = false;
    SyntheticMeasure measure(settings);
    measure.run();
    EXPECT_EQ(measure.engine->state(), S::FAILURE_STATE);
    EXPECT_EQ(measure.engine->measureEndingType(), Endings::FINGER_DETECTION_TIMEOUT);
}

TEST(SyntheticMeasure, FingerMotionDuringTheRunEndsIt) {
    // Both motions give the same ending type but different states: from 12 s the measure fails,
    // from 28 s it still ends as a measure. The ending type alone therefore does not tell whether
    // the measure failed.
    for (const auto& [fromMs, ending] :
         {std::pair{12000u, S::FAILURE_STATE}, std::pair{28000u, S::END_MEASURE_STATE}}) {
        platform::SyntheticCamera::Settings settings;
        SyntheticMeasure measure(settings);
        measure.engine->setSmartMeasureMode(false);
        // Must be scheduled before run(), which returns only once the measure has ended or the
        // time cap is reached.
        measure.camera->moveFinger(fromMs, fromMs + 3000);
        measure.run();
        EXPECT_EQ(measure.engine->state(), ending) << fromMs;
        EXPECT_EQ(measure.engine->measureEndingType(), Endings::FINGER_MOTION_DURING_RUNNING) << fromMs;
    }
}

}  // namespace
