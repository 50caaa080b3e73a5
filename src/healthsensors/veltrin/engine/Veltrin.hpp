#pragma once

#include "framework/devicesensors/ICameraSensor.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "healthsensors/veltrin/engine/IVeltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinContext.hpp"
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureSettings.hpp"
#include "healthsensors/veltrin/engine/measuredata/RGBSignalsData.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinSignalSampleSerializable.hpp"
#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/Timer.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVRreliableResults;
class MeasureRecordKeeper;
class MeasureRecordPlayer;
class VeltrinMeasurementConditions;

namespace platform {
class ActivityEvent;
}

// The camera pulse measurement engine. It connects and authorises its camera, then runs measure
// after measure: finger detection on the frames' colour, calibration on light, frame rate and signal
// quality, a run that analyses the last 5 s of brightness once a second, and the reliable mean heart
// rate at the end. Each step is announced with the shared VeltrinEvents, dispatched on the engine
// itself, synchronously, to the listeners in their order of registration; the engine listens to
// three of its own events ("fingerDetected", "calibrated", "endOfSignalDataCapture") after whoever
// registered first.
//
// A refused operation or getter throws VeltrinError COMMAND_NOT_AUTHORIZED and changes nothing.
// It runs on the loop's thread: one capture per display frame of the stage, one-second timers.
class Veltrin final : public platform::EventDispatcher, public IPulseSensor, public IVeltrin {
public:
    static inline const std::string QUALIFIED_CLASS_NAME = "com.quarlix.healthsensors.veltrin.engine.Veltrin";

    // Makes the engine creatable by QUALIFIED_CLASS_NAME in ClassRegistry, as an IPulseSensor built
    // from PulseSensorArguments (the conditions must then be VeltrinMeasurementConditions).
    static void registerCreatableClass();

    // Reads the context from the application configuration.
    Veltrin(std::shared_ptr<ICameraSensor> cameraSensor, platform::Stage& stage,
            uint32_t mode = SensorModesEnum::CAPTURE_MODE,
            std::shared_ptr<VeltrinMeasurementConditions> conditions = nullptr);
    Veltrin(std::shared_ptr<ICameraSensor> cameraSensor, platform::Stage& stage, uint32_t mode,
            std::shared_ptr<VeltrinMeasurementConditions> conditions, VeltrinContext context);
    ~Veltrin() override;

    // IPulseSensor
    std::string applicationVersion() const override;
    int mode() const override { return static_cast<int>(_mode); }
    int state() const override { return _state; }
    bool smartMeasureMode() const override { return _smartMeasureMode; }
    int measureStatus() const override { return _measureStatus; }
    int measureEndingType() const override;
    PulseMeasureResult pulseMeasureResult() const override;
    double fcr() const override;
    double currentFCR() const override;
    double meanFCR() const override;
    uint32_t measureRunDuration() const override;
    uint32_t currentMeasureDuration() const override;
    uint32_t currentMeasureRunDuration() const override;
    uint32_t actualMeasureDuration() const override;
    int32_t KVR() const override;
    int32_t KVRmean() const override;
    std::shared_ptr<const PulseSignalSample> currentPulseSignalSample() const override;
    double PCR() const override;
    double PSQ() const override;
    double PSA() const override;
    double PSM() const override;
    void startMeasure(uint32_t measureRunDuration = 15, uint32_t fingerDetectionTimeOut = 10) override;
    void stopMeasure() override;
    void reset() override;
    void setSmartMeasureMode(bool enabled = true) override { _smartMeasureMode = enabled; }
    void playMeasure() override;

    // IVeltrin
    const platform::Video* video() const override;
    std::string camName() const override;
    int32_t camWidth() const override;
    int32_t camHeight() const override;
    int32_t camQuality() const override;
    int32_t camBandwidth() const override;
    double fps() const override;
    double currentFPS() const override;
    double meanFPS() const override;
    std::unique_ptr<VeltrinMeasurementConditions> veltrinMeasurementConditions() const override;
    void connectCamera() override;
    void authorizeCamera() override;

    // The record of the latest measure that ended with a result (empty before).
    const PulseMeasureData& pulseMeasureData() const { return _pulseMeasureData; }
    // The analysed 5 s samples of the current or latest measure, in order.
    const std::vector<VeltrinSignalSample>& pulseSignalSamples() const { return _pulseSignalSamples; }

private:
    bool isMobile() const;
    bool inState(std::initializer_list<int> states) const;
    void require(bool accepted) const;
    void setState(int state, std::optional<int> status = std::nullopt);
    void setStageFrameRate(double framesPerSecond);
    void trace(const std::string& text) const;

    // Camera and readiness.
    void onAuthorized(const platform::Event& event);
    void onNotAuthorized(const platform::Event& event);
    void enterReadyState();

    // The measure's course.
    void enterDetectFingerState();
    void startCapture();
    void stopCapture(bool withCamera = false);
    void onEnterFrame(const platform::Event& event);
    void onFingerTick(const platform::Event& event);
    void onFingerDetected(const platform::Event& event);
    void enterCalibrationState();
    void onCalibrationTick(const platform::Event& event);
    bool calibrate(const VeltrinSignalSample& sample);
    void onCalibrated(const platform::Event& event);
    void onPSATick(const platform::Event& event);
    void enterRunState();
    void onRunTick(const platform::Event& event);
    void updateCurrentPulseSignalSample(const VeltrinSignalSample& sample);
    std::unique_ptr<KVRreliableResults> calculateKVRreliableResults(int32_t minimumSize = 2) const;
    bool calculatePulseMeasureResult();
    void onTimeout(const platform::Event& event);
    void onActivity(const platform::Event& event);
    void onEndOfSignalDataCapture(const platform::Event& event);
    void fail();
    void stopTimers();
    void dropOwnListeners();
    void stopListeningToActivity();
    std::optional<VeltrinSignalSample> latestPulseSignalSample(uint32_t windowMs) const;
    int32_t runTickCount() const;
    int32_t fingerTickCount() const;
    int32_t calibrationTickCount() const;
    void fillPulseMeasureData();

    // Replay of a recorded measure.
    void onRecordLoaded();
    void onReplayTick();

    uint32_t _mode;
    int _state = 0;
    bool _smartMeasureMode = true;
    int _measureEndingType = 0;
    int _measureStatus = -1;
    std::string _camName;
    std::shared_ptr<ICameraSensor> _cameraSensor;
    platform::Stage& _stage;
    VeltrinContext _context;
    std::unique_ptr<platform::Timer> _timerFingerDetection;
    std::unique_ptr<platform::Timer> _timerCalibration;
    std::unique_ptr<platform::Timer> _timerPSAcalculation;
    std::unique_ptr<platform::Timer> _timerKVRcalculation;
    std::vector<RGBSignalsData> _signalsBuffer;
    std::vector<SignalData> _pulseSignalBuffer;
    std::vector<VeltrinSignalSample> _pulseSignalSamples;
    std::optional<std::vector<VeltrinSignalSampleSerializable>> _pulseSignalSamplesSerializable;
    std::shared_ptr<const VeltrinSignalSample> _currentPulseSignalSample;
    std::unique_ptr<KVRreliableResults> _reliableKVRresults;
    std::optional<PulseMeasureResult> _pulseMeasureResult;
    PulseMeasureData _pulseMeasureData;
    std::optional<PulseMeasureSettings> _pulseMeasureSettings;
    std::shared_ptr<VeltrinMeasurementConditions> _veltrinMeasurementConditions;
    double _PSQ = NAN;
    double _PSA = NAN;
    double _PSM = NAN;
    double _PCR = NAN;
    int32_t _KVR = -1;
    int32_t _KVRmean = -1;
    // The clock at the first display frame of the current capture; none until then.
    std::optional<uint32_t> _timeReference;
    uint32_t _measureRunDuration = 0;
    uint32_t _actualMeasureDuration = 0;
    uint32_t _currentMeasureDuration = 0;
    uint32_t _currentMeasureRunDuration = 0;
    double _fps = NAN;
    double _currentFPS = NAN;
    double _meanFPS = NAN;
    double _fcr = NAN;
    double _currentFCR = NAN;
    double _meanFCR = NAN;
    uint32_t _KVRcalculationWindow = 5000;
    int32_t _KVRcalculationRate = 1;
    // The record mode's file, and the play mode's record with its replay.
    std::unique_ptr<MeasureRecordKeeper> _recordKeeper;
    std::unique_ptr<MeasureRecordPlayer> _recordPlayer;
    // The run tick at which the recording analysed the sample replayed last.
    int32_t _replayRunCount = 0;
    bool _listensToActivity = false;
};
