/*
 * Runs the engine through a whole recording or a whole replay on virtual time. Recording returns
 * plain values, because its engine and camera end with the call, while loading hands back a living
 * engine whose events gather in the fixture. Each dialog answer is scripted before the engine is
 * created.
 */
#include "ReplayHarness.hpp"

#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "support/DefaultCamera.hpp"

namespace records_tests {

namespace {
using S = VeltrinStatesEnum;

bool measuring(int state) {
    return state == S::DETECT_FINGER_STATE || state == S::CALIBRATION_STATE || state == S::RUN_MEASURE_STATE;
}
}  // namespace

ReplayHarness::ReplayHarness() { runtime.stage().start(); }

ReplayHarness::Recording ReplayHarness::record(const platform::SyntheticCamera::Settings& settings, uint32_t durationS,
                                               bool smart, const std::optional<std::filesystem::path>& file) {
    testing_support::DefaultCamera camera(std::make_shared<platform::SyntheticCamera>(settings));
    auto conditions = std::make_shared<VeltrinMeasurementConditions>();
    Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), SensorModesEnum::RECORD_MODE, conditions,
                   VeltrinContext{});
    dialogs.scriptSaveAnswer(file);
    engine.setSmartMeasureMode(smart);
    engine.connectCamera();
    engine.authorizeCamera();
    runtime.advance(25);
    engine.startMeasure(durationS, 10);
    // The bound of 200000 ms, in steps of 50, ends the loop even if the engine never leaves the
    // measuring states.
    for (uint64_t spent = 0; spent < 200000 && measuring(engine.state()); spent += 50) runtime.advance(50);
    // Work still queued at the end of the measure runs here, while the engine and camera exist and
    // before the results are read.
    runtime.runUntilIdle();
    return {engine.state(), engine.measureStatus(), engine.pulseMeasureData().toString()};
}

std::unique_ptr<Veltrin> ReplayHarness::loadForReplay(const std::optional<std::filesystem::path>& file) {
    dialogs.scriptOpenAnswer(file);
    auto engine =
        std::make_unique<Veltrin>(nullptr, runtime.stage(), SensorModesEnum::PLAY_MODE, nullptr, VeltrinContext{});
    // Listening starts before the runtime runs, so the loading event is caught too. The listeners
    // hold this fixture, and `events` is not emptied here: a later load appends to it.
    for (const auto* event :
         {&VeltrinEvents::FILE_LOADING_COMPLETED_EVENT, &VeltrinEvents::PLAYING_MEASURE_EVENT,
          &VeltrinEvents::KVR_UPDATED_EVENT, &VeltrinEvents::PULSE_SIGNAL_LOST_EVENT,
          &VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT, &VeltrinEvents::MEASURE_RESULT_READY_EVENT})
        engine->addEventListener(event->type(), [this](const platform::Event& e) { events.push_back(e.type()); });
    runtime.runUntilIdle();
    return engine;
}

void ReplayHarness::replay(Veltrin& engine) {
    engine.playMeasure();
    // The silence check first applies at `spent` 3000, the fourth step, which leaves the replay
    // time to send its first events.
    for (uint64_t spent = 0; spent < 200000 && engine.state() == S::PLAY_MEASURE_STATE; spent += 1000) {
        const size_t before = events.size();
        runtime.advance(1000);
        // A replay that stopped on a difference sends nothing more.
        if (events.size() == before && spent > 2000) break;
    }
}

}  // namespace records_tests
