#include "MeasureSession.hpp"

#include "MeasureCamera.hpp"

#include "framework/appconfig/AppContextEnum.hpp"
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
#include "platform/camera/RecordedCamera.hpp"
#include "platform/package/Package.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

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
}

}  // namespace

MeasureOutcome MeasureSession::run(const MeasureOptions& options, const LiveListener& onLiveHeartRate) {
    platform::VirtualRuntime runtime;
    setUpConfiguration(runtime);
    const auto camera = MeasureCamera::create(options);
    const DefaultCameraScope cameraScope(camera);

    auto conditions =
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions());
    // The engine runs as on the phone it was made for, whatever machine the tool runs on: only there
    // does it drive the camera itself.
    VeltrinContext context = VeltrinContext::fromConfiguration();
    context.applicationContext = AppContextEnum::MOBILE;
    Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), SensorModesEnum::CAPTURE_MODE,
                   std::move(conditions), context);

    MeasureOutcome outcome;
    bool ended = false;
    auto onRunTick = [&](const platform::Event& event) {
        const bool lost = event.type() == VeltrinEvents::PULSE_SIGNAL_LOST_EVENT.type();
        const MeasureOutcome::LiveHeartRate rate{engine.currentMeasureRunDuration(), engine.KVR(), engine.KVRmean(), lost};
        outcome.heartRates.push_back(rate);
        if (onLiveHeartRate) onLiveHeartRate(rate);
    };
    engine.addEventListener(VeltrinEvents::KVR_UPDATED_EVENT.type(), onRunTick);
    engine.addEventListener(VeltrinEvents::PULSE_SIGNAL_LOST_EVENT.type(), onRunTick);
    engine.addEventListener(VeltrinEvents::MEASURE_RESULT_READY_EVENT.type(), [&](const platform::Event&) { ended = true; });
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

    outcome.status = PulseMeasureStatusEnum::toString(engine.measureStatus());
    outcome.endingType = PulseMeasureEndingsEnum::toString(engine.measureEndingType());
    outcome.actualMeasureDurationS = engine.actualMeasureDuration();
    if (engine.state() == VeltrinStatesEnum::END_MEASURE_STATE) {
        const PulseMeasureResult result = engine.pulseMeasureResult();
        outcome.KVRmean = result.KVRmean();
        outcome.nbSamples = static_cast<uint32_t>(result.nbSamples());
        outcome.nbValidSamples = static_cast<uint32_t>(result.nbValidSamples());
        outcome.kind = engine.measureStatus() == PulseMeasureStatusEnum::FINISHED_VALID ? MeasureOutcome::Kind::Valid
                                                                                        : MeasureOutcome::Kind::NonValid;
    }
    return outcome;
}
