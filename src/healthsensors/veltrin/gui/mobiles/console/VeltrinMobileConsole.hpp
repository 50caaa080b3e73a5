#pragma once

#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinConsoleTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsoleSettings.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BeatingHeart;
class PulseParameterBox;
class SignalGraph;
class Veltrin;
namespace platform {
class FrameClip;
class Sound;
}

// The measurement console of the camera pulse engine. It builds its display from the skin symbols and
// the console widgets, connects and authorises the camera through the engine, starts a measure on a
// release of the start button, turns every engine event into messages, graph samples, the value and
// the heart beat, records the warnings of the measure, and announces the end of a measure with
// "consoleEndOfMeasure" once the main queue has shown its last message (and, after finger motion,
// once the open alert is closed).
//
// Create it with std::make_shared: it is a node of the display tree.
class VeltrinMobileConsole : public HealthSensorConsole {
public:
    static inline const std::string SENSOR_CONSOLE_VERSION = "v1.4";
    static inline const std::string QUALIFIED_CLASS_NAME =
        "com.quarlix.healthsensors.veltrin.gui.mobiles.console.VeltrinMobileConsole";

    // Makes the console creatable by QUALIFIED_CLASS_NAME in ClassRegistry, as a HealthSensorConsole
    // built from its FilePaths.
    static void registerCreatableClass();

    VeltrinMobileConsole(const std::string& skinFilePath, const std::string& translationsFilePath,
                         const std::string& settingsFilePath);
    ~VeltrinMobileConsole() override;

    // Only a Veltrin engine is accepted (VeltrinError otherwise, the state unchanged).
    void attachHealthSensor(const std::shared_ptr<IPulseSensor>& sensor) override;
    void run(bool flag = false) override;
    // Stops a measure in progress (or the wait for the camera) and prepares the next one. A pending end
    // of measure is dropped: no "consoleEndOfMeasure" follows a reset. The start is offered again only
    // once the engine can take it: at once after an end, a failure or a stopped measure; at
    // "webCamAuthorized" before the camera is authorised; at the end of a replay, which the engine
    // cannot be stopped in.
    void resetConsole(bool clearGraph = false, bool clearParameterBox = false, bool clearMessages = false) override;

    // Null before set-up.
    const std::shared_ptr<BeatingHeart>& beatingHeart() const { return _beatingHeart; }
    const VeltrinMobileConsoleSettings& veltrinMobileConsoleSettings() const { return _veltrinMobileConsoleSettings; }
    uint32_t measureRunDuration() const { return _measureRunDuration; }
    const std::shared_ptr<MessageQueueBox>& messageQueueBox() const { return _messageQueueBox; }
    const std::shared_ptr<MessageQueueBox>& smallMessageQueueBox() const { return _smallMessageQueueBox; }
    const std::shared_ptr<GraphScreen>& graphScreen() const { return _graphScreen; }
    const std::shared_ptr<platform::FrameClip>& timeBar() const { return _timeBar; }
    const std::shared_ptr<platform::DisplayObject>& startButtonActive() const { return _startStopButtonActive; }
    const std::shared_ptr<platform::DisplayObject>& startButtonInactive() const { return _startStopButtonInactive; }

protected:
    void setUp() override;
    void startMeasure() override;
    bool canStartMeasure() const override;
    std::string startHeldBackInstructions() const override;

private:
    using Handler = void (VeltrinMobileConsole::*)(const platform::Event&);
    struct Listening {
        const platform::Event* event;
        Handler handler;
    };

    void readConsoleSettings();
    void buildDisplay();
    void placeAt(platform::DisplayObject& object, const std::string& elementName) const;
    std::shared_ptr<platform::FrameClip> makeTimeBar() const;
    std::string alertText(const std::string& alertId) const;
    std::string nonValidResultWarningBody(const std::string& warningId) const;

    bool inPlayMode() const;
    bool inTheRun() const;
    SignalGraph& graph() const;
    PulseParameterBox& parameterBox() const;

    static std::vector<Listening> liveListenings();
    static std::vector<Listening> everyMeasureListenings();
    static std::vector<Listening> runListenings();
    void listen(const std::vector<Listening>& listenings);
    void stopListening(const std::vector<Listening>& listenings);
    void stopListeningToTheMeasure();
    void prepareMeasure();
    void startEngine();
    // The bodies of the warnings recorded so far, each followed by " - ", for the tracing service.
    std::string warningsText() const;
    void traceStep(bool withFigures);

    void onWebCamDetected(const platform::Event&);
    void onWebCamNotRecognized(const platform::Event&);
    void onWebCamNotAuthorized(const platform::Event&);
    void onWebCamAuthorized(const platform::Event&);
    void onMeasureFileLoaded(const platform::Event&);
    void onPlayingMeasure(const platform::Event&);
    void onUnheardReplayEnded(const platform::Event&);
    void onDetectingFinger(const platform::Event&);
    void onFingerDetected(const platform::Event&);
    void onCalibrating(const platform::Event&);
    void onCalibrated(const platform::Event&);
    void onLowLight(const platform::Event&);
    void onLowSignalQuality(const platform::Event&);
    void onIncompatibleStageFrameRate(const platform::Event&);
    void onRunningMeasure(const platform::Event&);
    void onKVRupdated(const platform::Event&);
    void onPulseSignalLost(const platform::Event&);
    void onFingerMotion(const platform::Event&);
    void onEndOfSignalDataCapture(const platform::Event&);
    void onMeasureFailed(const platform::Event&);
    void onMeasureResultReady(const platform::Event&);
    void onQueueFreezed(const platform::Event&);
    void onPopUpClosed(const platform::Event&);
    void onEnterFrame(const platform::Event&);

    // The calibration warnings shared by low light, low signal quality and a low frame rate.
    void showCalibrationWarning(const std::string& queueMessageId);
    void recordWarning(const std::string& id, const std::string& body, uint32_t priority);
    bool hasWarning(const std::string& id) const;
    void displayTimeLeft(const std::string& messageId, int64_t secondsLeft, bool clearQueue, bool maxUnit);
    void updateTimeBar();
    void showTimeBar();
    void updateGraph();
    void continueGraph();
    void finishMeasure();
    void waitForTheQueueToFreeze();
    void endMeasureWhenShown();
    void onAwaitedCompletion();
    void announceEndOfMeasure();
    void startAnimatedFrame();
    void stopAnimatedFrame();
    static void sendFlash(const std::string& type);

    uint32_t _measureRunDuration = 30;
    std::shared_ptr<Veltrin> _veltrin;
    VeltrinMobileConsoleSettings _veltrinMobileConsoleSettings;
    std::shared_ptr<MessageQueueBox> _smallMessageQueueBox;
    std::shared_ptr<platform::DisplayObject> _animatedFrame;
    std::shared_ptr<platform::FrameClip> _timeBar;
    std::shared_ptr<platform::DisplayObject> _consoleBg;
    std::shared_ptr<platform::DisplayObject> _messageFrame;
    std::shared_ptr<BeatingHeart> _beatingHeart;
    std::shared_ptr<platform::Sound> _pulseBeat;

    VeltrinConsoleTracing _tracing;
    bool _awaitingQueueFreezed = false;
    bool _awaitingPopUpClose = false;
    bool _animating = false;
};
