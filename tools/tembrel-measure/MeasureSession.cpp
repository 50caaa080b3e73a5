#include "MeasureSession.hpp"

#include "MeasureCamera.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <cstddef>
#include <filesystem>

namespace {

constexpr uint32_t STEP_MS = 100;
// Without a run limit the tool ends the run itself after this long, as a user would.
constexpr uint32_t UNLIMITED_RUN_S = 600;

// The default camera for the life of the session, and none afterwards.
class DefaultCameraScope {
public:
    explicit DefaultCameraScope(std::shared_ptr<platform::Camera> camera) {
        platform::Camera::setDefaultProvider([camera = std::move(camera)] { return camera; });
    }
    ~DefaultCameraScope() { platform::Camera::setDefaultProvider({}); }
    DefaultCameraScope(const DefaultCameraScope&) = delete;
    DefaultCameraScope& operator=(const DefaultCameraScope&) = delete;
};

void setUpConfiguration(platform::VirtualRuntime& runtime) {
    if (SensorAppConfig::isSetUp()) return;
    VeltrinMeasurementConditions::registerCreatableClass();
    SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    for (uint32_t waitedMs = 0; !SensorAppConfig::isSetUp() && waitedMs < 60000; waitedMs += STEP_MS) {
        runtime.advance(STEP_MS);
    }
    if (!SensorAppConfig::isSetUp()) throw platform::PlatformError("the configuration set-up did not complete");
    // A developer's tool: errors read as their technical texts, not as the standard ones of the phone.
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
}

// The texts of the pop-ups asked for while it lives: a screenless tool shows them in its own words.
class ShownMessages {
public:
    ShownMessages()
        : _listener(ApplicationEventDispatcher::addEventListener(
              MessagePopUpEvent::DISPLAY, [this](const platform::Event& e) {
                  const auto& message = static_cast<const MessagePopUpEvent&>(e).message();
                  ++_count;
                  if (message) _last = message->body();
              })) {}
    ~ShownMessages() { ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY, _listener); }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;

    const std::string& last() const { return _last; }
    size_t count() const { return _count; }

private:
    uint64_t _listener;
    size_t _count = 0;
    std::string _last;
};

// The engine runs as on the phone it was made for, whatever machine the tool runs on: only there
// does it drive the camera itself.
VeltrinContext phoneContext() {
    VeltrinContext context = VeltrinContext::fromConfiguration();
    context.applicationContext = AppContextEnum::MOBILE;
    return context;
}

void reportRunTicks(Veltrin& engine, MeasureOutcome& outcome, const MeasureSession::LiveListener& onLiveHeartRate) {
    auto onRunTick = [&engine, &outcome, onLiveHeartRate](const platform::Event& event) {
        const bool lost = event.type() == VeltrinEvents::PULSE_SIGNAL_LOST_EVENT.type();
        const MeasureOutcome::LiveHeartRate rate{engine.currentMeasureRunDuration(), engine.KVR(), engine.KVRmean(),
                                                 lost};
        outcome.heartRates.push_back(rate);
        if (onLiveHeartRate) onLiveHeartRate(rate);
    };
    engine.addEventListener(VeltrinEvents::KVR_UPDATED_EVENT.type(), onRunTick);
    engine.addEventListener(VeltrinEvents::PULSE_SIGNAL_LOST_EVENT.type(), onRunTick);
}

void describeEnd(const Veltrin& engine, MeasureOutcome& outcome) {
    outcome.status = PulseMeasureStatusEnum::toString(engine.measureStatus());
    outcome.endingType = PulseMeasureEndingsEnum::toString(engine.measureEndingType());
    outcome.actualMeasureDurationS = engine.actualMeasureDuration();
    if (engine.state() == VeltrinStatesEnum::END_MEASURE_STATE) {
        const PulseMeasureResult result = engine.pulseMeasureResult();
        outcome.KVRmean = result.KVRmean();
        outcome.nbSamples = static_cast<uint32_t>(result.nbSamples());
        outcome.nbValidSamples = static_cast<uint32_t>(result.nbValidSamples());
        outcome.kind = engine.measureStatus() == PulseMeasureStatusEnum::FINISHED_VALID
                           ? MeasureOutcome::Kind::Valid
                           : MeasureOutcome::Kind::NonValid;
    }
}

// A measure record replayed in the play mode, its open dialog answered with the file: one stored
// sample a second, then the comparison with the record. A replay that stops on a difference is a
// failed outcome; a file that gives no record throws.
MeasureOutcome replay(const MeasureOptions& options, const MeasureSession::LiveListener& onLiveHeartRate) {
    platform::VirtualRuntime runtime;
    setUpConfiguration(runtime);
    platform::ScriptedFileDialogs dialogs;
    dialogs.scriptOpenAnswer(options.playPath);
    const ShownMessages shown;
    Veltrin engine(nullptr, runtime.stage(), SensorModesEnum::PLAY_MODE, nullptr, phoneContext());

    MeasureOutcome outcome;
    bool ended = false;
    reportRunTicks(engine, outcome, onLiveHeartRate);
    engine.addEventListener(VeltrinEvents::MEASURE_RESULT_READY_EVENT.type(),
                            [&](const platform::Event&) { ended = true; });
    runtime.runUntilIdle();
    if (engine.state() != VeltrinStatesEnum::READY_STATE)
        throw platform::PlatformError("cannot replay " + options.playPath.string() + ": " + shown.last());

    engine.playMeasure();
    // One stored sample a second; a replay that stopped on a difference sends nothing more.
    for (int quietSeconds = 0; !ended && quietSeconds < 3;) {
        const size_t ticks = outcome.heartRates.size();
        runtime.advance(1000);
        quietSeconds = outcome.heartRates.size() == ticks ? quietSeconds + 1 : 0;
    }
    if (!ended) {
        // A replay that differs from its record leaves the engine in the replay, where it gives no
        // ending: the record it rebuilt holds the recorded ending and length.
        const PulseMeasureData& rebuilt = engine.pulseMeasureData();
        outcome.status = PulseMeasureStatusEnum::toString(engine.measureStatus());
        outcome.endingType = PulseMeasureEndingsEnum::toString(rebuilt.measureEndingType);
        outcome.actualMeasureDurationS = rebuilt.actualMeasureDuration;
        outcome.note = "the replay did not give the recorded result";
        return outcome;
    }
    describeEnd(engine, outcome);
    return outcome;
}

}  // namespace

MeasureOutcome MeasureSession::run(const MeasureOptions& options, const LiveListener& onLiveHeartRate) {
    if (options.source == MeasureOptions::Source::MeasureRecord) return replay(options, onLiveHeartRate);
    platform::VirtualRuntime runtime;
    setUpConfiguration(runtime);
    const auto camera = MeasureCamera::create(options);
    const DefaultCameraScope cameraScope(camera);

    auto conditions =
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions());
    // In the record mode the save dialog is answered with the file of --record.
    platform::ScriptedFileDialogs dialogs;
    if (options.recordPath) dialogs.scriptSaveAnswer(*options.recordPath);
    const ShownMessages shown;
    const uint32_t mode = options.recordPath ? SensorModesEnum::RECORD_MODE : SensorModesEnum::CAPTURE_MODE;
    Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), mode, std::move(conditions),
                   phoneContext());

    MeasureOutcome outcome;
    bool ended = false;
    // The save dialog opens on the way to the result and answers on the loop, possibly within the
    // same step: a message shown after the result is the save's.
    size_t shownAtResult = 0;
    reportRunTicks(engine, outcome, onLiveHeartRate);
    engine.addEventListener(VeltrinEvents::MEASURE_RESULT_READY_EVENT.type(), [&](const platform::Event&) {
        ended = true;
        shownAtResult = shown.count();
    });
    engine.addEventListener(VeltrinEvents::MEASURE_FAILED_EVENT.type(), [&](const platform::Event&) { ended = true; });

    engine.connectCamera();
    if (engine.state() != VeltrinStatesEnum::CAMERA_CONNECTED_STATE) {
        throw platform::PlatformError("the engine found no camera");
    }
    engine.authorizeCamera();
    engine.setSmartMeasureMode(options.smart);
    engine.startMeasure(options.durationS, options.timeoutS);

    const uint32_t runLimitS = options.durationS > 0 ? options.durationS : UNLIMITED_RUN_S;
    const uint64_t limitMs =
        (uint64_t{options.timeoutS} + VeltrinConfiguration::CALIBRATION_TIMEOUT + runLimitS + 2) * 1000;
    const auto recorded = std::dynamic_pointer_cast<platform::RecordedCamera>(camera);
    for (uint64_t elapsedMs = 0; !ended && elapsedMs < limitMs; elapsedMs += STEP_MS) {
        runtime.advance(STEP_MS);
        if (!ended && recorded && recorded->finished() && engine.state() == VeltrinStatesEnum::RUN_MEASURE_STATE) {
            outcome.note = "the recording ran out";
            engine.stopMeasure();
        }
    }
    if (!ended && engine.state() == VeltrinStatesEnum::RUN_MEASURE_STATE) {
        outcome.note = "no run limit: stopped after " + std::to_string(UNLIMITED_RUN_S) + " s";
        engine.stopMeasure();
    }
    if (!ended) throw platform::PlatformError("the measure did not end");

    describeEnd(engine, outcome);
    if (options.recordPath && engine.state() == VeltrinStatesEnum::END_MEASURE_STATE) {
        // A failed save is shown.
        runtime.runUntilIdle();
        std::error_code ignored;
        if (shown.count() != shownAtResult || !std::filesystem::is_regular_file(*options.recordPath, ignored))
            throw platform::PlatformError("the measure record was not saved: " + shown.last());
    } else if (options.recordPath) {
        outcome.note = "nothing recorded: the measure failed";
    }
    return outcome;
}
