/*
 * Runs a pulse measure on camera frames as a state machine, and in play mode puts the stored
 * samples of a record through the same analysis. A live measure goes from camera connection and
 * authorisation to finger detection, calibration and the run. Stage frames fill the signal
 * buffers, while timers cut windows out of them and turn these into samples. The engine listens to
 * some of its own events, so dispatching FINGER_DETECTED, CALIBRATED or END_OF_SIGNAL_DATA_CAPTURE
 * also moves it on. Both kinds of measure end in onEndOfSignalDataCapture, which needs a computed
 * result, while a live measure cut short ends in fail().
 */
#include "healthsensors/veltrin/engine/Veltrin.hpp"

#include "framework/devicesensors/SensorEvent.hpp"
#include "framework/healthsensors/pulsesensor/PulseSensorArguments.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/toolbox/dataprocessing/KVRreliableResults.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"
#include "framework/toolbox/dataprocessing/StatisticsTools.hpp"
#include "framework/toolbox/imageprocessing/BitmapImage.hpp"
#include "healthsensors/veltrin/engine/MeasureRecordKeeper.hpp"
#include "healthsensors/veltrin/engine/MeasureRecordPlayer.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinMeasureRules.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinRecordTypes.hpp"
#include "platform/amf3/Amf3Registry.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/ActivityEvent.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <algorithm>
#include <limits>

namespace {

using S = VeltrinStatesEnum;
using Status = PulseMeasureStatusEnum;
using Endings = PulseMeasureEndingsEnum;
using C = VeltrinConfiguration;

// Second argument of setMotionLevel in both places that arm motion detection: startMeasure for the
// browser plug-in and startCapture for mobile.
constexpr int32_t MOTION_TIMEOUT_MS = 2000;

// The callers multiply seconds by rate in 64 bits and the product is capped here, so a huge
// duration gives the largest int instead of wrapping to a small or negative count.
int timerRepeatCount(uint64_t count) {
    return static_cast<int>(std::min<uint64_t>(count, std::numeric_limits<int>::max()));
}

// Millisecond clock in 32 bits. onEnterFrame uses just differences of two readings, and unsigned
// subtraction keeps those right even if the counter wraps between them.
uint32_t clockMs() {
    return platform::Runtime::current().getTimer();
}

}  // namespace

// Registers a factory under the qualified class name, so that an IPulseSensor can be made from
// PulseSensorArguments without naming this class.
void Veltrin::registerCreatableClass() {
    ClassRegistry::add<IPulseSensor, PulseSensorArguments>(
        QUALIFIED_CLASS_NAME, [](const PulseSensorArguments& arguments) -> std::unique_ptr<IPulseSensor> {
            // The arguments hold the stage as a pointer but the constructor takes a reference, so
            // null has to be turned down before it is dereferenced.
            if (!arguments.stage) throw VeltrinError(ErrorManager::MISSING_PARAMETER, "stage cannot be null.");
            // Conditions of another type become null in the cast; the constructor then rejects
            // them with MISSING_PARAMETER, except in play mode.
            return std::make_unique<Veltrin>(
                arguments.cameraSensor, *arguments.stage, static_cast<uint32_t>(arguments.mode),
                std::dynamic_pointer_cast<VeltrinMeasurementConditions>(arguments.conditions));
        });
}

// Takes the context from the configuration and leaves the checks and the set-up to the constructor
// below.
Veltrin::Veltrin(std::shared_ptr<ICameraSensor> cameraSensor, platform::Stage& stage, uint32_t mode,
                 std::shared_ptr<VeltrinMeasurementConditions> conditions)
    : Veltrin(std::move(cameraSensor), stage, mode, std::move(conditions), VeltrinContext::fromConfiguration()) {}

// In play mode this constructor already opens the file dialog, so the notices can change status
// and state without a further call from the owner.
Veltrin::Veltrin(std::shared_ptr<ICameraSensor> cameraSensor, platform::Stage& stage, uint32_t mode,
                 std::shared_ptr<VeltrinMeasurementConditions> conditions, VeltrinContext context)
    : _mode(mode), _cameraSensor(std::move(cameraSensor)), _stage(stage), _context(std::move(context)) {
    // Checked before the stage is touched: a mismatched configuration leaves the frame rate as it
    // was.
    if (_context.sensorEngineVersion != C::SENSOR_ENGINE_VERSION)
        throw VeltrinError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                           "Incompatible sensor engine version number in application configuration file!");
    setStageFrameRate(C::STD_STAGE_FRAME_RATE);
    // Play mode may come without conditions because onRecordLoaded takes them from the record. In
    // the other modes connectCamera and startMeasure dereference the pointer unchecked and rely on
    // this test.
    if (_mode != SensorModesEnum::PLAY_MODE && !conditions)
        throw VeltrinError(ErrorManager::MISSING_PARAMETER, "veltrinMeasurementConditions cannot be null.");
    // The object stays shared with the caller, and connectCamera writes the camera name into it.
    // The getter, in contrast, hands out a copy.
    _veltrinMeasurementConditions = std::move(conditions);
    setState(S::INIT_STATE, Status::INITIALIZING);
    VeltrinRecordTypes::registerTypes(platform::Amf3Registry::shared());
    if (_mode == SensorModesEnum::RECORD_MODE) _recordKeeper = std::make_unique<MeasureRecordKeeper>();
    if (_mode == SensorModesEnum::PLAY_MODE) {
        // The notices capture this and move the status. Apart from a loaded record they leave the
        // state at INIT_STATE, so playMeasure() is refused after a cancel or a failed load.
        _recordPlayer = std::make_unique<MeasureRecordPlayer>(MeasureRecordPlayer::Notices{
            [this] { _measureStatus = Status::LOADING_MEASURE_DATA; }, [this] { onRecordLoaded(); },
            [this] { _measureStatus = Status::INITIALIZING; }});
        // Called after the player has been stored in the member, since the loaded notice reads the
        // record through _recordPlayer.
        _recordPlayer->open();
    }
}

Veltrin::~Veltrin() {
    // The stage is held by reference and can outlive the engine; a listener left on it would be
    // called on a destroyed object.
    _stage.removeEventListener(platform::Stage::ENTER_FRAME, this, &Veltrin::onEnterFrame);
    if (_cameraSensor) {
        // An engine dropped in the middle of a measure leaves no camera running behind it.
        if (isMobile() && inState({S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::RUN_MEASURE_STATE}))
            _cameraSensor->stopVideoCapture();
        // The sensor is shared and may live on elsewhere, so the listeners are taken off whatever
        // state the engine is in.
        _cameraSensor->removeEventListener(SensorEvent::AUTHORIZED, this, &Veltrin::onAuthorized);
        _cameraSensor->removeEventListener(SensorEvent::NOTAUTHORIZED, this, &Veltrin::onNotAuthorized);
        _cameraSensor->removeEventListener(platform::ActivityEvent::ACTIVITY, this, &Veltrin::onActivity);
    }
}

// ---- helpers ----

bool Veltrin::isMobile() const {
    return _context.applicationContext == AppContextEnum::MOBILE;
}

// True when the current state is one of those listed; an empty list gives false.
bool Veltrin::inState(std::initializer_list<int> states) const {
    return std::find(states.begin(), states.end(), _state) != states.end();
}

// Guard for commands and getters: a call in the wrong state throws COMMAND_NOT_AUTHORIZED instead
// of returning a value left over from another phase.
void Veltrin::require(bool accepted) const {
    if (!accepted) throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED);
}

// Without a status argument the present status is kept. The end of a measure relies on this:
// FINISHED_VALID or FINISHED_NONVALID is set first and must survive the change to
// END_MEASURE_STATE. Whether a change of state is allowed is checked by the callers, not here.
void Veltrin::setState(int state, std::optional<int> status) {
    _state = state;
    if (status) _measureStatus = *status;
    trace("state " + S::toString(_state) + ", status " + Status::toString(_measureStatus));
}

void Veltrin::setStageFrameRate(double framesPerSecond) {
    // Setting the rate it already has would only move the display frames' phase.
    if (_stage.frameRate() != framesPerSecond) _stage.setFrameRate(framesPerSecond);
}

void Veltrin::trace(const std::string& text) const {
    if (platform::Trace::enabled()) platform::Trace::line("Veltrin: " + text);
}

// Number of the current run sample, from which the minimum sample counts are derived. A replay
// uses its own counter, because its timer fires once more than there are samples and starts at 1
// where the recording started at 0. During calibration the run timer exists but has not started,
// so the count is 0.
int32_t Veltrin::runTickCount() const {
    if (_mode == SensorModesEnum::PLAY_MODE) return _replayRunCount;
    return _timerKVRcalculation ? _timerKVRcalculation->currentCount() : 0;
}

// Also read after detection is over, as the first part of the total duration, so it depends on the
// stopped timer keeping its count.
int32_t Veltrin::fingerTickCount() const {
    return _timerFingerDetection ? _timerFingerDetection->currentCount() : 0;
}

int32_t Veltrin::calibrationTickCount() const {
    return _timerCalibration ? _timerCalibration->currentCount() : 0;
}

// ---- getters ----

std::string Veltrin::applicationVersion() const {
    return std::string(C::SENSOR_ENGINE_VERSION);
}

// Readable once a measure has ended or failed; before that the field may still hold the ending of
// an earlier measure.
int Veltrin::measureEndingType() const {
    require(inState({S::END_MEASURE_STATE, S::FAILURE_STATE}));
    return _measureEndingType;
}

// The state test matters as well as the presence test: in smart mode a run stores provisional
// results with mean -1 while it is still going on.
PulseMeasureResult Veltrin::pulseMeasureResult() const {
    require(inState({S::END_MEASURE_STATE}) && _pulseMeasureResult.has_value());
    return *_pulseMeasureResult;
}

// The stage rate found by connectCamera, or the recorded value in play mode. Later changes of the
// stage rate by calibrate() do not alter it.
double Veltrin::fcr() const {
    require(_state != S::INIT_STATE);
    return _fcr;
}

// NaN from the start of a measure until there is something to compute. During finger detection it
// is frames over elapsed time; afterwards it is the rate of the latest analysed sample.
double Veltrin::currentFCR() const {
    require(inState({S::RUN_MEASURE_STATE, S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE}));
    return _currentFCR;
}

double Veltrin::meanFCR() const {
    require(inState({S::END_MEASURE_STATE}));
    return _meanFCR;
}

uint32_t Veltrin::measureRunDuration() const {
    require(!inState({S::INIT_STATE, S::READY_STATE}));
    return _measureRunDuration;
}

// Refused in play mode, where the ticks advance just the run duration and leave this total
// untouched.
uint32_t Veltrin::currentMeasureDuration() const {
    require(_mode != SensorModesEnum::PLAY_MODE &&
            inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::DETECT_FINGER_STATE}));
    return _currentMeasureDuration;
}

// Stays 0 during calibration, because run ticks or replay ticks are what move it.
uint32_t Veltrin::currentMeasureRunDuration() const {
    require(inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE}));
    return _currentMeasureRunDuration;
}

// During a replay this is the recorded duration, already known from loading.
uint32_t Veltrin::actualMeasureDuration() const {
    require(inState({S::END_MEASURE_STATE, S::FAILURE_STATE, S::PLAY_MEASURE_STATE}));
    return _actualMeasureDuration;
}

// -1 means no usable value: either no sample has been taken yet, or the latest one was turned down
// by VeltrinMeasureRules::agrees.
int32_t Veltrin::KVR() const {
    require(inState({S::RUN_MEASURE_STATE, S::PLAY_MEASURE_STATE, S::CALIBRATION_STATE}));
    return _KVR;
}

// Mean of the reliable values among the samples before the latest one, or -1 when there is none.
// It can hold a value while KVR() is -1.
int32_t Veltrin::KVRmean() const {
    require(inState({S::RUN_MEASURE_STATE, S::PLAY_MEASURE_STATE, S::CALIBRATION_STATE}));
    return _KVRmean;
}

// Null until the first sample of the measure. Each new sample is a new object, so a pointer a
// caller keeps goes on showing the old sample.
std::shared_ptr<const PulseSignalSample> Veltrin::currentPulseSignalSample() const {
    require(inState({S::RUN_MEASURE_STATE, S::PLAY_MEASURE_STATE, S::CALIBRATION_STATE}));
    return _currentPulseSignalSample;
}

// Stays readable after a failure, with the value of the last sample, or NaN if the measure failed
// before one was taken. The three getters below also allow the failure state.
double Veltrin::PCR() const {
    require(inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE, S::FAILURE_STATE}));
    return _PCR;
}

double Veltrin::PSQ() const {
    require(inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE, S::FAILURE_STATE}));
    return _PSQ;
}

// In a live measure this comes from its own timer, which onCalibrated starts when not on mobile,
// so on mobile it stays NaN. In a replay it is the stored value.
double Veltrin::PSA() const {
    require(inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE, S::FAILURE_STATE}));
    return _PSA;
}

double Veltrin::PSM() const {
    require(inState({S::RUN_MEASURE_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE, S::FAILURE_STATE}));
    return _PSM;
}

// Null when the sensor is not a MobileCameraSensor, so callers have to test the pointer.
const platform::Video* Veltrin::video() const {
    require(_state != S::INIT_STATE && _mode != SensorModesEnum::PLAY_MODE);
    const auto* runtimeCamera = dynamic_cast<const MobileCameraSensor*>(_cameraSensor.get());
    return runtimeCamera ? runtimeCamera->video() : nullptr;
}

std::string Veltrin::camName() const {
    require(_state != S::INIT_STATE);
    return _camName;
}

// Width, height, quality and bandwidth are the configured constants, not values read back from the
// camera.
int32_t Veltrin::camWidth() const {
    require(_state != S::INIT_STATE);
    return C::CAM_WIDTH;
}

int32_t Veltrin::camHeight() const {
    require(_state != S::INIT_STATE);
    return C::CAM_HEIGHT;
}

int32_t Veltrin::camQuality() const {
    require(_state != S::INIT_STATE);
    return C::CAM_QUALITY;
}

int32_t Veltrin::camBandwidth() const {
    require(_state != S::INIT_STATE);
    return C::CAM_BANDWIDTH;
}

// Nominal rate, fixed at connection or by the record. It is also the rate asked of the camera when
// capture starts; currentFPS() gives the one reported while measuring.
double Veltrin::fps() const {
    require(_state != S::INIT_STATE);
    return _fps;
}

double Veltrin::currentFPS() const {
    require(inState({S::RUN_MEASURE_STATE, S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::PLAY_MEASURE_STATE}));
    return _currentFPS;
}

double Veltrin::meanFPS() const {
    require(inState({S::END_MEASURE_STATE}));
    return _meanFPS;
}

// Returns a copy, so changing it does not affect the engine. Null when a loaded record carried no
// conditions.
std::unique_ptr<VeltrinMeasurementConditions> Veltrin::veltrinMeasurementConditions() const {
    require(_state != S::INIT_STATE);
    if (!_veltrinMeasurementConditions) return nullptr;
    return std::make_unique<VeltrinMeasurementConditions>(*_veltrinMeasurementConditions);
}

// ---- camera connection and authorisation ----

void Veltrin::connectCamera() {
    // A call in play mode or after a successful connection is ignored without an exception or
    // event.
    if (_mode == SensorModesEnum::PLAY_MODE || _state != S::INIT_STATE) return;
    // A missing sensor and a failed connection are reported alike. The state stays INIT_STATE, so
    // the call can be repeated.
    if (!_cameraSensor || !_cameraSensor->connectCamera()) {
        dispatchEvent(VeltrinEvents::WEBCAM_NOT_RECOGNIZED_EVENT);
        return;
    }
    _fps = _stage.frameRate();
    _fcr = _stage.frameRate();
    _camName = _cameraSensor->name();
    // Starts fresh settings with the two rates; startMeasure adds the duration, window and
    // calculation rate for each measure.
    _pulseMeasureSettings = PulseMeasureSettings{};
    _pulseMeasureSettings->camFPS = _fps;
    _pulseMeasureSettings->fcr = _fcr;
    _veltrinMeasurementConditions->webcamModel = _camName;
    // The state changes before the event goes out, so a listener may call authorizeCamera() from
    // its handler.
    setState(S::CAMERA_CONNECTED_STATE);
    dispatchEvent(VeltrinEvents::WEBCAM_DETECTED_EVENT);
}

void Veltrin::authorizeCamera() {
    require(_mode != SensorModesEnum::PLAY_MODE && _state == S::CAMERA_CONNECTED_STATE);
    setState(S::CAMERA_AUTHORIZATION_STATE, Status::AUTHORIZING_CAMERA);
    // Both listeners are in place before the request, so an answer given during the call itself is
    // not missed.
    _cameraSensor->addEventListener(SensorEvent::AUTHORIZED, this, &Veltrin::onAuthorized);
    _cameraSensor->addEventListener(SensorEvent::NOTAUTHORIZED, this, &Veltrin::onNotAuthorized);
    _cameraSensor->authorizeCamera();
}

void Veltrin::onAuthorized(const platform::Event&) {
    // Both are dropped, whichever answer came, since a second one would reach enterReadyState() in
    // a state it refuses.
    _cameraSensor->removeEventListener(SensorEvent::AUTHORIZED, this, &Veltrin::onAuthorized);
    _cameraSensor->removeEventListener(SensorEvent::NOTAUTHORIZED, this, &Veltrin::onNotAuthorized);
    enterReadyState();
}

void Veltrin::onNotAuthorized(const platform::Event&) {
    // The listeners stay, so that a new authorizeCamera() is answered.
    setState(S::CAMERA_CONNECTED_STATE);
    dispatchEvent(VeltrinEvents::WEBCAM_NOT_AUTHORIZED_EVENT);
}

void Veltrin::enterReadyState() {
    const bool playing = _mode == SensorModesEnum::PLAY_MODE;
    // Two ways in: a live engine from authorisation, or a play engine straight from INIT_STATE
    // once its record is loaded.
    require((!playing && _state == S::CAMERA_AUTHORIZATION_STATE) || (playing && _state == S::INIT_STATE));
    // In the plug-in the camera starts here and runs on from measure to measure, as stopCapture()
    // turns it off just on mobile. Mobile starts it anew for every measure, in startCapture().
    if (_context.applicationContext == AppContextEnum::BROWSER_PLUGIN && !playing)
        _cameraSensor->startVideoCapture(C::CAM_WIDTH, C::CAM_HEIGHT, static_cast<int32_t>(_fps));
    setState(S::READY_STATE, Status::WAITING_TO_START);
    // A play engine gets FILE_LOADING_COMPLETED from onRecordLoaded instead.
    if (!playing) dispatchEvent(VeltrinEvents::WEBCAM_AUTHORIZED_EVENT);
}

// ---- starting, stopping, resetting ----

void Veltrin::startMeasure(uint32_t measureRunDuration, uint32_t fingerDetectionTimeOut) {
    require(_mode != SensorModesEnum::PLAY_MODE &&
            inState({S::READY_STATE, S::FAILURE_STATE, S::END_MEASURE_STATE, S::RESET_STATE}));
    // Tested before anything is reset, so a refused call leaves the previous result in place. A
    // run duration of 0 is accepted and means a run without a set end.
    if ((measureRunDuration != 0 && measureRunDuration < C::MIN_MEASURE_RUN_DURATION) ||
        fingerDetectionTimeOut < C::MIN_FINGER_DETECTION_TIMEOUT)
        throw VeltrinError(ErrorManager::INVALID_PARAMETER, "Invalid measureRunDuration or fingerDetectionTimeOut.");

    _PSQ = _PCR = _PSA = _PSM = NAN;
    _KVR = -1;
    _currentFCR = _currentFPS = NAN;
    _measureRunDuration = measureRunDuration;
    _currentMeasureDuration = _currentMeasureRunDuration = _actualMeasureDuration = 0;
    _KVRcalculationWindow = C::KVR_CALCULATION_WINDOW;
    _KVRcalculationRate = C::KVR_CALCULATION_RATE;

    // Ticks are seconds times rate: with a timeout of 30 and a rate of 2, the timer fires every
    // 500 ms, 60 times. Its completion is the detection timeout.
    _timerFingerDetection = std::make_unique<platform::Timer>(
        1000.0 / C::FINGER_DETECTION_RATE,
        timerRepeatCount(uint64_t{fingerDetectionTimeOut} * C::FINGER_DETECTION_RATE));
    _timerPSAcalculation = std::make_unique<platform::Timer>(1000.0 / C::PSA_CALCULATION_RATE, 0);
    _timerCalibration =
        std::make_unique<platform::Timer>(1000.0 / C::CALIBRATION_RATE, C::CALIBRATION_TIMEOUT * C::CALIBRATION_RATE);
    // One tick less than the duration, because onCalibrated already takes a sample at count 0.
    // With a duration of 20 and a rate of 1 there are 19 ticks and up to 20 samples. The test for
    // 0 comes first, as 0 - 1 would wrap to a huge unsigned number.
    _timerKVRcalculation = std::make_unique<platform::Timer>(
        1000.0 / _KVRcalculationRate,
        measureRunDuration == 0 ? 0
                                : timerRepeatCount(uint64_t{measureRunDuration - 1} * uint64_t(_KVRcalculationRate)));

    _signalsBuffer.clear();
    _pulseSignalBuffer.clear();
    _pulseSignalSamples.clear();
    _pulseSignalSamplesSerializable.reset();
    // Present in record mode only; updateCurrentPulseSignalSample uses its presence as the switch
    // for storing samples.
    if (_mode == SensorModesEnum::RECORD_MODE) _pulseSignalSamplesSerializable.emplace();
    _pulseMeasureData = PulseMeasureData{};
    _pulseMeasureResult.reset();
    _currentPulseSignalSample.reset();
    _reliableKVRresults.reset();

    if (!_pulseMeasureSettings) _pulseMeasureSettings = PulseMeasureSettings{};
    // The camera rates set at connection are kept; these three belong to the measure now starting.
    _pulseMeasureSettings->measureRunDuration = _measureRunDuration;
    _pulseMeasureSettings->KVRcalculationWindow = _KVRcalculationWindow;
    _pulseMeasureSettings->KVRcalculationRate = static_cast<uint32_t>(_KVRcalculationRate);

    // The plug-in's camera is already running, so motion detection can be armed here. On mobile
    // startCapture does it after turning the camera on. onActivity ignores motion until the run
    // has begun.
    if (_context.applicationContext == AppContextEnum::BROWSER_PLUGIN) {
        _cameraSensor->setMotionLevel(C::FINGER_MOTION_LEVEL, MOTION_TIMEOUT_MS);
        _cameraSensor->addEventListener(platform::ActivityEvent::ACTIVITY, this, &Veltrin::onActivity);
        _listensToActivity = true;
    }
    // Tested here as well as in trace(), since the arguments would otherwise be built into a long
    // text even with tracing off.
    if (platform::Trace::enabled()) {
        trace("start of a measure\n" + _veltrinMeasurementConditions->toString() + C::toString() +
              VeltrinEvents::toString() + "\n" + _pulseMeasureSettings->toString());
    }
    // Comes last, because detection starts the timers made above and fills the buffers just
    // cleared.
    enterDetectFingerState();
}

void Veltrin::stopMeasure() {
    require(_state == S::RUN_MEASURE_STATE);
    _measureEndingType = Endings::ENDED_BY_USER;
    // The sample at count 0 explains the - 1: with a minimum of 10 and one tick per second, tick 9
    // brings the tenth sample. Before that the stop counts as a failure and gives no result.
    if (runTickCount() >= static_cast<int32_t>(C::MIN_MEASURE_RUN_DURATION) - 1) {
        // The return value does not matter here. Even an unreliable outcome is stored, with mean
        // -1, and it must be there before the event, whose handler throws without a result.
        calculatePulseMeasureResult();
        dispatchEvent(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT);
    } else {
        fail();
    }
}

void Veltrin::reset() {
    require(_mode != SensorModesEnum::PLAY_MODE);
    const bool measuring = inState({S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::RUN_MEASURE_STATE});
    // After an end, a failure or an earlier reset, and before the camera is authorised, there is
    // nothing to undo and the state stays.
    if (!measuring && _state != S::READY_STATE) return;
    if (measuring) {
        // Everything that could still call back, the timers, frames, activity and own events, is
        // detached before the state changes.
        stopTimers();
        stopCapture(true);
        stopListeningToActivity();
        dropOwnListeners();
        _actualMeasureDuration = _currentMeasureDuration;
    }
    // No event is sent; a caller sees the reset through the state. From here startMeasure() is
    // allowed again.
    setState(S::RESET_STATE, Status::RESET);
}

void Veltrin::playMeasure() {
    require(_mode == SensorModesEnum::PLAY_MODE && inState({S::READY_STATE, S::END_MEASURE_STATE}));
    _PSQ = _PCR = _PSA = _PSM = NAN;
    _KVR = -1;
    _currentFCR = _currentFPS = NAN;
    _currentMeasureRunDuration = 0;
    _replayRunCount = 0;
    _pulseMeasureData = PulseMeasureData();
    // There are no camera frames in a replay, so the finger detection frames are copied from the
    // record; fillPulseMeasureData does not supply them.
    _pulseMeasureData.signalsBuffer = _recordPlayer->loadedRecord().signalsBuffer;
    // No tick limit: a replay ends on the tick that finds no stored sample left.
    _timerKVRcalculation = std::make_unique<platform::Timer>(1000.0 / _KVRcalculationRate, 0);
    // False on the first play, where onRecordLoaded has already cleared these fields. On a repeat
    // the old samples must go, or the new ones would be added to them and shift the counts behind
    // each minimum size.
    if (_recordPlayer->rewindIfConsumed()) {
        _pulseSignalSamples.clear();
        _pulseMeasureResult.reset();
        _currentPulseSignalSample.reset();
    }
    addEventListener(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT.type(), this, &Veltrin::onEndOfSignalDataCapture);
    _timerKVRcalculation->addEventListener(platform::Timer::TIMER, this, &Veltrin::onRunTick);
    _timerKVRcalculation->start();
    setState(S::PLAY_MEASURE_STATE, Status::PLAYING);
    dispatchEvent(VeltrinEvents::PLAYING_MEASURE_EVENT);
}

// ---- replay of a recorded measure ----

void Veltrin::onRecordLoaded() {
    // Ends the loading status; enterReadyState() below then sets the one that lasts.
    _measureStatus = Status::INITIALIZING;
    const PulseMeasureData record = _recordPlayer->loadedRecord();
    // Conditions and settings are optional in a record; where one is absent the engine keeps its
    // present values.
    if (record.veltrinMeasurementConditions) {
        _veltrinMeasurementConditions =
            std::make_shared<VeltrinMeasurementConditions>(*record.veltrinMeasurementConditions);
        _camName = _veltrinMeasurementConditions->webcamModel;
    }
    _pulseMeasureSettings = record.pulseMeasureSettings;
    if (record.pulseMeasureSettings) {
        _fps = record.pulseMeasureSettings->camFPS;
        _fcr = record.pulseMeasureSettings->fcr;
        _measureRunDuration = record.pulseMeasureSettings->measureRunDuration;
        // The recorded window and rate take the place of the configured ones, so that the replay
        // ticks at the pace of the recording.
        _KVRcalculationWindow = record.pulseMeasureSettings->KVRcalculationWindow;
        // A rate of 0 would make a replay tick period infinite.
        _KVRcalculationRate =
            std::max<int32_t>(1, static_cast<int32_t>(record.pulseMeasureSettings->KVRcalculationRate));
    }
    _actualMeasureDuration = record.actualMeasureDuration;
    _signalsBuffer = record.signalsBuffer;
    // Needed at the end of the replay, where the mean capture rate is computed from this buffer.
    _pulseSignalBuffer = record.pulseSignalBuffer;
    _pulseSignalSamples.clear();
    _pulseMeasureResult.reset();
    _currentPulseSignalSample.reset();
    // READY_STATE is reached before the event, so a listener may start the replay at once.
    enterReadyState();
    dispatchEvent(VeltrinEvents::FILE_LOADING_COMPLETED_EVENT);
}

void Veltrin::onReplayTick() {
    auto stored = _recordPlayer->takeNextSample();
    // With 3 stored samples, ticks 1 to 3 analyse them and tick 4 comes here. The handler of this
    // event computes the result, so none has to be ready yet.
    if (!stored) {
        dispatchEvent(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT);
        return;
    }
    // Frame rate and PSA are taken over as stored; the other live values are computed anew below.
    _currentFPS = stored->FPS;
    _PSA = stored->PSA;
    ++_currentMeasureRunDuration;
    dispatchEvent(VeltrinEvents::PSA_UPDATED_EVENT);
    // Analysed again by today's code: only the window and the frame rate are taken from the record.
    const VeltrinSignalSample sample(std::move(stored->pulseSignalDataVector),
                                     C::KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW,
                                     C::KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW, C::KVR_LOW_THRESHOLD / 60.0,
                                     C::KVR_HIGH_THRESHOLD / 60.0, nullptr, stored->FPS);
    // The recording analysed its first sample at the end of calibration (count 0), then one per run
    // tick, and computed its result at the count of the last one; the replay counts the same way.
    _replayRunCount = static_cast<int32_t>(_pulseSignalSamples.size());
    // The engine's own onCalibrated is not attached during a replay, so this event reaches outside
    // listeners and changes no state.
    if (calibrate(sample)) dispatchEvent(VeltrinEvents::CALIBRATED_EVENT);
    updateCurrentPulseSignalSample(sample);
    // calibrate() has overwritten the status, so it is set again here according to whether the new
    // sample was accepted.
    if (_KVR != -1) {
        _measureStatus = Status::PLAYING;
        dispatchEvent(VeltrinEvents::KVR_UPDATED_EVENT);
    } else {
        _measureStatus = Status::CALIBRATING_NRS;
        dispatchEvent(VeltrinEvents::PULSE_SIGNAL_LOST_EVENT);
    }
}

// ---- finger detection and capture ----

void Veltrin::enterDetectFingerState() {
    require(inState({S::READY_STATE, S::FAILURE_STATE, S::RESET_STATE, S::END_MEASURE_STATE}));
    // Has to come before startCapture(), which turns the mobile camera on just in this state.
    setState(S::DETECT_FINGER_STATE, Status::DETECTING_FINGER);
    dispatchEvent(VeltrinEvents::DETECTING_FINGER_EVENT);
    startCapture();
    addEventListener(VeltrinEvents::FINGER_DETECTED_EVENT.type(), this, &Veltrin::onFingerDetected);
    _timerFingerDetection->addEventListener(platform::Timer::TIMER, this, &Veltrin::onFingerTick);
    _timerFingerDetection->addEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    _timerFingerDetection->start();
}

void Veltrin::startCapture() {
    // startCapture() runs twice per measure, for detection and for calibration. The mobile camera
    // is started the first time and keeps running through the second.
    if (_state == S::DETECT_FINGER_STATE && isMobile()) {
        _cameraSensor->startVideoCapture(C::CAM_WIDTH, C::CAM_HEIGHT, static_cast<int32_t>(_fps));
        _cameraSensor->setMotionLevel(C::FINGER_MOTION_LEVEL, MOTION_TIMEOUT_MS);
        _cameraSensor->addEventListener(platform::ActivityEvent::ACTIVITY, this, &Veltrin::onActivity);
        _listensToActivity = true;
    }
    // Calibration begins with empty buffers and a new time origin, so no frame from before the
    // finger was detected enters the pulse signal.
    _signalsBuffer.clear();
    _pulseSignalBuffer.clear();
    _timeReference.reset();
    _stage.addEventListener(platform::Stage::ENTER_FRAME, this, &Veltrin::onEnterFrame);
}

void Veltrin::stopCapture(bool withCamera) {
    // Stopping the frames and stopping the camera are separate: between detection and calibration
    // the frames pause while the camera has to stay on, as startCapture() would not start it
    // again.
    _stage.removeEventListener(platform::Stage::ENTER_FRAME, this, &Veltrin::onEnterFrame);
    if (withCamera && isMobile()) _cameraSensor->stopVideoCapture();
}

void Veltrin::stopListeningToActivity() {
    // The flag allows repeated calls: onActivity calls this and may then go on to fail(), which
    // calls it again.
    if (!_listensToActivity) return;
    _cameraSensor->removeEventListener(platform::ActivityEvent::ACTIVITY, this, &Veltrin::onActivity);
    _listensToActivity = false;
}

void Veltrin::onEnterFrame(const platform::Event&) {
    const uint32_t now = clockMs();
    // The first stage frame sets the origin even if the camera has no picture yet, so the first
    // stored frame may have a time above 0.
    if (!_timeReference) _timeReference = now;
    const auto frame = _cameraSensor->getVideoFrame();
    // A missing or empty picture leaves no entry; later frames keep their true times, so the gap
    // remains visible in the data.
    if (!frame || frame->empty()) return;
    const uint32_t captureTime = now - *_timeReference;
    const BitmapImage image(*frame);
    RGBSignalsData record;
    record.captureTime = captureTime;
    record.averagePixelIntensity = image.averagePixelIntensity();
    record.averageRGB = image.averageRGB();
    record.averageRed = image.averageRed();
    record.averageGreen = image.averageGreen();
    record.averageBlue = image.averageBlue();
    _signalsBuffer.push_back(record);
    // The buffer already contains this frame: 15 frames after 500 ms give 15 * 1000 / 500 = 30 per
    // second.
    if (_state == S::DETECT_FINGER_STATE) {
        // The first frame has no time behind it: no rate yet, rather than an infinite one.
        _currentFCR = captureTime == 0 ? NAN : double(_signalsBuffer.size()) * 1000.0 / captureTime;
    } else {
        // The pulse signal is collected from calibration on; during detection just the colour
        // averages are needed.
        _pulseSignalBuffer.push_back({image.averagePixelIntensity(), captureTime});
    }
    _currentFPS = _cameraSensor->currentFPS();
}

void Veltrin::onFingerTick(const platform::Event&) {
    const int tick = _timerFingerDetection->currentCount();
    const int ticks = _timerFingerDetection->repeatCount();
    // Rounded up for an odd count: 30 ticks give tick 15, and 15 ticks give tick 8. This tick
    // neither looks for a finger nor updates the duration.
    if (isMobile() && _context.applicationPlateformOS == AppPlateformOSEnum::ANDROID && tick == (ticks + 1) / 2) {
        // Android phones drop the capture mode after a while; the middle tick only sets it again.
        if (auto* runtimeCamera = dynamic_cast<MobileCameraSensor*>(_cameraSensor.get()))
            runtimeCamera->setMode(C::CAM_WIDTH, C::CAM_HEIGHT, _fps, false);
        trace("finger tick " + std::to_string(tick) + ": capture mode set again");
        return;
    }
    _currentMeasureDuration = static_cast<uint32_t>(tick) * 1000 / 1000;
    // Judged on the newest frame alone. If the camera has delivered none yet, the answer is no
    // finger and the next tick tries again.
    const bool finger = !_signalsBuffer.empty() && VeltrinMeasureRules::isFinger(_signalsBuffer.back().averageRed,
                                                                                 _signalsBuffer.back().averageGreen,
                                                                                 _signalsBuffer.back().averageBlue);
    trace("finger tick " + std::to_string(tick) + (finger ? ": finger" : ": no finger"));
    if (finger && _state == S::DETECT_FINGER_STATE) dispatchEvent(VeltrinEvents::FINGER_DETECTED_EVENT);
}

void Veltrin::onFingerDetected(const platform::Event&) {
    require(_state == S::DETECT_FINGER_STATE);
    // Detection is taken apart before calibration is set up; with the timeout listener gone, the
    // detection timer can no longer fail the measure.
    removeEventListener(VeltrinEvents::FINGER_DETECTED_EVENT.type(), this, &Veltrin::onFingerDetected);
    _timerFingerDetection->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onFingerTick);
    _timerFingerDetection->removeEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    _timerFingerDetection->stop();
    stopCapture();
    // The detection frames are saved for the record now, because enterCalibrationState() restarts
    // the capture and clears the buffer.
    _pulseMeasureData.signalsBuffer = _signalsBuffer;
    enterCalibrationState();
}

// ---- calibration ----

void Veltrin::enterCalibrationState() {
    require(_state == S::DETECT_FINGER_STATE);
    // Set before startCapture(), so that the camera already running on mobile is not started a
    // second time.
    setState(S::CALIBRATION_STATE, Status::CALIBRATING);
    startCapture();
    // onCalibrated may be called several times: a good check does not end calibration until a
    // valid sample over the run window exists too.
    addEventListener(VeltrinEvents::CALIBRATED_EVENT.type(), this, &Veltrin::onCalibrated);
    _timerCalibration->addEventListener(platform::Timer::TIMER, this, &Veltrin::onCalibrationTick);
    _timerCalibration->addEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    _timerCalibration->start();
    dispatchEvent(VeltrinEvents::CALIBRATING_EVENT);
}

std::optional<VeltrinSignalSample> Veltrin::latestPulseSignalSample(uint32_t windowMs) const {
    // When latestWindow gives nothing there is no sample, and the callers skip the tick.
    auto window = VeltrinMeasureRules::latestWindow(_pulseSignalBuffer, windowMs);
    if (!window) return std::nullopt;
    // The same constants as in onReplayTick. They have to be changed together, otherwise a replay
    // analyses its windows differently from the recording. Dividing by 60.0 keeps fractions: a
    // threshold of 90 becomes 1.5.
    return VeltrinSignalSample(std::move(*window), C::KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW,
                               C::KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW, C::KVR_LOW_THRESHOLD / 60.0,
                               C::KVR_HIGH_THRESHOLD / 60.0, nullptr, _currentFPS);
}

void Veltrin::onCalibrationTick(const platform::Event&) {
    // Uses the calibration window; onCalibrated then asks for a sample over the run window, which
    // may not be filled yet.
    const auto sample = latestPulseSignalSample(C::CALIBRATION_CALCULATION_WINDOW);
    // Updated before the test for a sample, so the duration moves on while the buffer is still
    // filling.
    _currentMeasureDuration = static_cast<uint32_t>(fingerTickCount() + calibrationTickCount());
    if (!sample) return;
    if (calibrate(*sample)) dispatchEvent(VeltrinEvents::CALIBRATED_EVENT);
}

// Shared by calibration, run and replay: publishes the signal figures, adjusts the stage rate and
// returns true when the sample has no calibration error. It overwrites the status even during a
// run, so the tick handlers set it again afterwards.
bool Veltrin::calibrate(const VeltrinSignalSample& sample) {
    _measureStatus = Status::CALIBRATING;
    _PSQ = sample.PSQ();
    _PSM = sample.PSM();
    _currentFCR = sample.FCR();
    const auto& errors = sample.calibrationErrors();
    const auto has = [&errors](uint32_t code) {
        return errors && std::find(errors->begin(), errors->end(), code) != errors->end();
    };
    // The stage gets the rate this check ends with at once: setting 20 and then 10 would restart the
    // display clock twice and lose a frame at each check of a slow capture.
    const bool lowRate = has(VeltrinSignalSample::CALIBRATING_IFR) && !has(VeltrinSignalSample::CALIBRATING_LSQ);
    // The stage slows down when the rate error comes without the signal quality error; in every
    // other case, a good sample included, the standard rate is restored.
    setStageFrameRate(lowRate ? C::MIN_STAGE_FRAME_RATE : C::STD_STAGE_FRAME_RATE);
    trace("check: PSQ " + NumberText::of(_PSQ) + ", PSM " + NumberText::of(_PSM) + ", FCR " +
          NumberText::of(_currentFCR));
    dispatchEvent(VeltrinEvents::PSQ_UPDATED_EVENT);

    if (!errors) return true;
    // Low signal quality has to be the sole error; together with another one the sample is refused
    // with an exception.
    if (has(VeltrinSignalSample::CALIBRATING_LSQ)) {
        if (errors->size() != 1)
            throw VeltrinError(
                ErrorManager::INVALID_PARAMETER,
                "pulseSignalSample.calibrationErrors cannot contain more than one element in this case!");
        dispatchEvent(VeltrinEvents::LOW_SIGNAL_QUALITY_EVENT);
        _measureStatus = Status::CALIBRATING_LSQ;
        return false;
    }
    // Low light and an incompatible rate can come together. Both events are then sent and the
    // status ends as CALIBRATING_IFR.
    if (has(VeltrinSignalSample::CALIBRATING_LL)) {
        dispatchEvent(VeltrinEvents::LOW_LIGHT_EVENT);
        _measureStatus = Status::CALIBRATING_LL;
    }
    if (has(VeltrinSignalSample::CALIBRATING_IFR)) {
        dispatchEvent(VeltrinEvents::INCOMPATIBLE_STAGE_FRAMERATE_EVENT);
        _measureStatus = Status::CALIBRATING_IFR;
    }
    return false;
}

void Veltrin::onCalibrated(const platform::Event&) {
    require(_state == S::CALIBRATION_STATE);
    if (!isMobile()) {
        _timerPSAcalculation->addEventListener(platform::Timer::TIMER, this, &Veltrin::onPSATick);
        // CALIBRATED can arrive again before the run starts, so a timer already running is left
        // alone.
        if (!_timerPSAcalculation->running()) _timerPSAcalculation->start();
    }
    const auto sample = latestPulseSignalSample(_KVRcalculationWindow);
    // Too little signal for the run window: the listener stays attached and the next good check
    // tries again, until the calibration timeout.
    if (!sample) return;
    if (!sample->isValidSample()) {
        _measureStatus = Status::CALIBRATING_NRS;
        return;
    }
    // First sample of the measure, taken while the run timer still stands at 0.
    updateCurrentPulseSignalSample(*sample);
    // Has to go before the run, whose ticks also dispatch CALIBRATED; onCalibrated would then
    // throw because the state is no longer CALIBRATION_STATE.
    removeEventListener(VeltrinEvents::CALIBRATED_EVENT.type(), this, &Veltrin::onCalibrated);
    _timerCalibration->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onCalibrationTick);
    // If the last calibration tick is the one that succeeds, a completion arriving after it would
    // find RUN_MEASURE_STATE in onTimeout and end the run at once.
    _timerCalibration->removeEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    _timerCalibration->stop();
    enterRunState();
}

// Follows the signal amplitude on its own timer and window, from calibration into the run,
// independently of the samples.
void Veltrin::onPSATick(const platform::Event&) {
    require(inState({S::CALIBRATION_STATE, S::RUN_MEASURE_STATE}));
    auto window = VeltrinMeasureRules::latestWindow(_pulseSignalBuffer, C::PSA_CALCULATION_WINDOW);
    if (!window) return;
    _PSA = SignalDataSetObject(std::move(*window)).SA();
    dispatchEvent(VeltrinEvents::PSA_UPDATED_EVENT);
}

// ---- the run ----

void Veltrin::enterRunState() {
    // With the state set first, listeners to the event can already read the run values. The timer
    // starts last, when its handlers are attached.
    setState(S::RUN_MEASURE_STATE, Status::RUNNING);
    dispatchEvent(VeltrinEvents::RUNNING_MEASURE_EVENT);
    addEventListener(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT.type(), this, &Veltrin::onEndOfSignalDataCapture);
    _timerKVRcalculation->addEventListener(platform::Timer::TIMER, this, &Veltrin::onRunTick);
    _timerKVRcalculation->addEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    _timerKVRcalculation->start();
}

void Veltrin::onRunTick(const platform::Event&) {
    // The same timer and handler serve both kinds of measure; a replay has no signal buffer to cut
    // a window from and branches off here.
    if (_mode == SensorModesEnum::PLAY_MODE) return onReplayTick();
    const int32_t tick = runTickCount();
    const auto sample = latestPulseSignalSample(_KVRcalculationWindow);
    // A tick without a window adds no sample and leaves duration, status and KVR as they were.
    if (!sample) return;
    // The two finished phases contribute the final counts of their stopped timers: 4 detection
    // ticks, 6 calibration ticks and run tick 5 give 15.
    _currentMeasureDuration = static_cast<uint32_t>(fingerTickCount() + calibrationTickCount() + tick);
    _currentMeasureRunDuration = static_cast<uint32_t>(tick);
    if (calibrate(*sample)) dispatchEvent(VeltrinEvents::CALIBRATED_EVENT);
    updateCurrentPulseSignalSample(*sample);
    trace("run tick " + std::to_string(tick) + ": KVR " + std::to_string(_KVR) + ", KVRmean " +
          std::to_string(_KVRmean));
    if (_KVR != -1) {
        _measureStatus = Status::RUNNING;
        dispatchEvent(VeltrinEvents::KVR_UPDATED_EVENT);
    } else {
        _measureStatus = Status::CALIBRATING_NRS;
        dispatchEvent(VeltrinEvents::PULSE_SIGNAL_LOST_EVENT);
    }
    // A listener may have reset the measure meanwhile.
    if (_state != S::RUN_MEASURE_STATE) return;
    // In smart mode a run may end early, with a check on every third tick from the minimum on.
    // With a minimum of 10 these are ticks 9, 12, 15 and so on. Tick duration - 1 is left out, as
    // is any run with duration 0.
    const auto lastShortTick = static_cast<int32_t>(C::MIN_MEASURE_RUN_DURATION) - 1;
    const bool smartEndTick = _smartMeasureMode && _measureRunDuration != 0 &&
                              tick != static_cast<int32_t>(_measureRunDuration) - 1 && tick >= lastShortTick &&
                              (tick - lastShortTick) % 3 == 0;
    // An attempt without a reliable mean still stores a result with -1; the next attempt, a stop
    // or the timeout replaces it.
    if (smartEndTick && calculatePulseMeasureResult()) {
        _measureEndingType = Endings::NORMAL_ENDING;
        dispatchEvent(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT);
    }
}

void Veltrin::updateCurrentPulseSignalSample(const VeltrinSignalSample& sample) {
    const int32_t tick = runTickCount();
    // Computed before the new sample is added below, so the sample is judged against the earlier
    // ones and not partly against itself.
    auto reliable = calculateKVRreliableResults(VeltrinMeasureRules::liveMinimumSize(tick));
    _PCR = sample.PCR();
    // The pointer may be null here, when there are too few valid samples to compare with.
    const bool agreement = VeltrinMeasureRules::agrees(reliable.get(), sample.KVR(), sample.isValidSample());
    _KVR = agreement ? sample.KVR() : -1;
    _KVRmean =
        reliable && reliable->hasReliableMean() ? VeltrinMeasureRules::roundHalfUp(reliable->reliableMean()) : -1;
    _reliableKVRresults = std::move(reliable);
    _currentPulseSignalSample = std::make_shared<const VeltrinSignalSample>(sample);
    // Invalid and rejected samples are kept as well: they count in the totals, and
    // calculateKVRreliableResults filters by validity itself.
    _pulseSignalSamples.emplace_back(sample);
    if (_pulseSignalSamplesSerializable)
        _pulseSignalSamplesSerializable->push_back(VeltrinSignalSampleSerializable::from(sample));
}

std::unique_ptr<KVRreliableResults> Veltrin::calculateKVRreliableResults(int32_t minimumSize) const {
    std::vector<int32_t> values;
    for (const auto& sample : _pulseSignalSamples)
        if (sample.isValidSample()) values.push_back(sample.KVR());
    // Null when fewer valid values exist than asked for: 4 values against a minimum of 5 give
    // nothing. The test for empty stands apart so that a minimum of 0 does not pass an empty list
    // to the statistics.
    if (values.empty() || static_cast<int64_t>(values.size()) < minimumSize) return nullptr;
    // Computed while the list is intact, since the next line moves it away.
    const double factor = VeltrinMeasureRules::outlierFactor(StatisticsTools::standardDeviation(values)[1]);
    return std::make_unique<KVRreliableResults>(std::move(values), factor, minimumSize);
}

// Stores a result in every case and returns true when it has a reliable mean. The other figures
// are averaged over the valid samples then, and over all samples otherwise, which is why two sums
// are kept.
bool Veltrin::calculatePulseMeasureResult() {
    struct Sums {
        double PSQ = 0, PSA = 0, PSM = 0, PCR = 0;
        void add(const VeltrinSignalSample& sample) {
            PSQ += sample.PSQ();
            PSA += sample.PSA();
            PSM += sample.PSM();
            PCR += sample.PCR();
        }
    } valid, all;
    int32_t validCount = 0;
    for (const auto& sample : _pulseSignalSamples) {
        all.add(sample);
        if (sample.isValidSample()) {
            valid.add(sample);
            ++validCount;
        }
    }
    const auto count = static_cast<int32_t>(_pulseSignalSamples.size());
    // In a replay this depends on _replayRunCount standing at the last sample, as the timer did in
    // the recording.
    const int32_t minimumSize = VeltrinMeasureRules::resultMinimumSize(runTickCount());
    if (validCount >= minimumSize) {
        const auto reliable = calculateKVRreliableResults(minimumSize);
        if (reliable && reliable->hasReliableMean()) {
            // Not zero here: reliable results exist only if there was at least one valid sample.
            const double k = validCount;
            _pulseMeasureResult = PulseMeasureResult(VeltrinMeasureRules::roundHalfUp(reliable->reliableMean()),
                                                     valid.PCR / k, valid.PSQ / k, valid.PSA / k, valid.PSM / k, count,
                                                     validCount);
            return true;
        }
    }
    // Over no sample at all the means are NaN.
    const double n = count;
    _pulseMeasureResult = PulseMeasureResult(-1, all.PCR / n, all.PSQ / n, all.PSA / n, all.PSM / n, count, validCount);
    return false;
}

// ---- ends ----

void Veltrin::onTimeout(const platform::Event&) {
    // The completion of three timers ends here, and the state tells which phase ran out. For the
    // run this is the regular end at the set duration, so a result is computed rather than a
    // failure reported.
    if (_state == S::DETECT_FINGER_STATE) {
        _measureEndingType = Endings::FINGER_DETECTION_TIMEOUT;
        fail();
    } else if (_state == S::CALIBRATION_STATE) {
        _measureEndingType = Endings::CALIBRATION_TIMEOUT;
        fail();
    } else if (_state == S::RUN_MEASURE_STATE) {
        _measureEndingType = Endings::MEASURE_TIMEOUT;
        calculatePulseMeasureResult();
        dispatchEvent(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT);
    } else {
        // No timer should complete in another state; if one does, this throws
        // COMMAND_NOT_AUTHORIZED.
        require(false);
    }
}

void Veltrin::onActivity(const platform::Event& event) {
    const auto* activity = dynamic_cast<const platform::ActivityEvent*>(&event);
    // Movement counts during the run alone; while the finger is being placed or the signal
    // calibrated it is ignored.
    if (_state != S::RUN_MEASURE_STATE || !activity || !activity->activating()) return;
    // Taken off before the event goes out, so that further movement cannot end the same measure a
    // second time.
    stopListeningToActivity();
    _measureEndingType = Endings::FINGER_MOTION_DURING_RUNNING;
    dispatchEvent(VeltrinEvents::FINGER_MOTION_EVENT);
    // The same limit as in stopMeasure(): movement late enough still leaves a result, earlier
    // movement fails the measure.
    if (runTickCount() >= static_cast<int32_t>(C::MIN_MEASURE_RUN_DURATION) - 1) {
        calculatePulseMeasureResult();
        dispatchEvent(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT);
    } else {
        fail();
    }
}

// Common end of a live measure without a result. The caller sets _measureEndingType first, since
// it is traced here and can be read by listeners to the failure event.
void Veltrin::fail() {
    require(inState({S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::RUN_MEASURE_STATE}));
    stopTimers();
    stopCapture(true);
    stopListeningToActivity();
    dropOwnListeners();
    _actualMeasureDuration = _currentMeasureDuration;
    // Set before the event, so a listener may call startMeasure() again from its handler.
    setState(S::FAILURE_STATE, Status::FAILED);
    trace("measure failed: " + Endings::toString(_measureEndingType));
    dispatchEvent(VeltrinEvents::MEASURE_FAILED_EVENT);
}

void Veltrin::onEndOfSignalDataCapture(const platform::Event&) {
    require(inState({S::RUN_MEASURE_STATE, S::PLAY_MEASURE_STATE}));
    // Timers and own listeners go first, so that neither a tick nor a second end event can run
    // this twice for one measure.
    stopTimers();
    dropOwnListeners();
    if (_mode != SensorModesEnum::PLAY_MODE) {
        stopListeningToActivity();
        stopCapture(true);
        _actualMeasureDuration = _currentMeasureDuration;
    } else {
        // In a live measure the result was computed before the event was sent; a replay computes
        // it here, once its last sample is in.
        calculatePulseMeasureResult();
        // A replay ends by running out of samples, so the ending is taken from the record,
        // whatever cut the original measure short.
        _measureEndingType = _recordPlayer->loadedRecord().measureEndingType;
    }
    if (!_pulseMeasureResult)
        throw VeltrinError(ErrorManager::MISSING_PARAMETER, "_pulseMeasureResult cannot be null");
    // Has to be set before fillPulseMeasureData(), which copies the status into the data that is
    // saved or compared.
    _measureStatus = _pulseMeasureResult->KVRmean() != -1 ? Status::FINISHED_VALID : Status::FINISHED_NONVALID;
    fillPulseMeasureData();
    if (_recordKeeper) _recordKeeper->save(_pulseMeasureData);
    // A difference leaves the replay where it stopped, timer stopped, with the error shown.
    if (_recordPlayer) _recordPlayer->verify(_pulseMeasureData);
    setState(S::END_MEASURE_STATE);
    trace(_pulseMeasureData.toString());
    dispatchEvent(VeltrinEvents::MEASURE_RESULT_READY_EVENT);
}

void Veltrin::fillPulseMeasureData() {
    // Covers the frames from calibration on, as the pulse signal buffer is empty until then.
    _meanFCR = VeltrinMeasureRules::meanFrameCaptureRate(_pulseSignalBuffer);
    double framesPerSecond = 0;
    for (const auto& sample : _pulseSignalSamples) framesPerSecond += sample.FPS();
    // A floating point division, so without samples the mean is NaN and not a crash.
    _meanFPS = framesPerSecond / double(_pulseSignalSamples.size());

    _pulseMeasureData.pulseSignalBuffer = _pulseSignalBuffer;
    _pulseMeasureData.pulseSignalSamples = _pulseSignalSamplesSerializable;
    // The caller has already checked that the result is present.
    _pulseMeasureData.pulseMeasureResult = PulseMeasureResultSerializable::from(*_pulseMeasureResult);
    if (_veltrinMeasurementConditions) _pulseMeasureData.veltrinMeasurementConditions = *_veltrinMeasurementConditions;
    _pulseMeasureData.pulseMeasureSettings = _pulseMeasureSettings;
    _pulseMeasureData.veltrinConfiguration = C::toString();
    _pulseMeasureData.measureEndingType = _measureEndingType;
    _pulseMeasureData.measureStatus = _measureStatus;
    _pulseMeasureData.actualMeasureDuration = _actualMeasureDuration;
    _pulseMeasureData.meanFPS = _meanFPS;
    _pulseMeasureData.meanFCR = _meanFCR;
}

void Veltrin::stopTimers() {
    // A play engine makes just the run timer. In a live engine the others are absent until the
    // first startMeasure(), which the null tests allow for.
    if (_mode != SensorModesEnum::PLAY_MODE) {
        if (_timerFingerDetection) {
            _timerFingerDetection->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onFingerTick);
            _timerFingerDetection->removeEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
            _timerFingerDetection->stop();
        }
        if (_timerCalibration) {
            _timerCalibration->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onCalibrationTick);
            _timerCalibration->removeEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
            _timerCalibration->stop();
        }
        if (_timerPSAcalculation) {
            _timerPSAcalculation->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onPSATick);
            _timerPSAcalculation->stop();
        }
        if (_timerKVRcalculation)
            _timerKVRcalculation->removeEventListener(platform::Timer::TIMER_COMPLETE, this, &Veltrin::onTimeout);
    }
    // Common to both modes, as live ticks and replay ticks come in through the same handler.
    if (_timerKVRcalculation) {
        _timerKVRcalculation->removeEventListener(platform::Timer::TIMER, this, &Veltrin::onRunTick);
        _timerKVRcalculation->stop();
    }
}

// The engine is its own event source, so a listener left from one measure would act in the next. A
// leftover onCalibrated, for example, would throw on the first good run tick.
void Veltrin::dropOwnListeners() {
    if (_mode != SensorModesEnum::PLAY_MODE)
        removeEventListener(VeltrinEvents::FINGER_DETECTED_EVENT.type(), this, &Veltrin::onFingerDetected);
    removeEventListener(VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT.type(), this,
                        &Veltrin::onEndOfSignalDataCapture);
    removeEventListener(VeltrinEvents::CALIBRATED_EVENT.type(), this, &Veltrin::onCalibrated);
}
