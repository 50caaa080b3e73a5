/*
 * Runs the console around the pulse engine: it builds the display from skin and settings, then
 * turns the engine's events into messages, curve, time bar and warnings. In live mode run() leads
 * through the camera events to the start button; in play mode the loaded record starts the
 * measure. startMeasure() registers groups of engine listeners, and a failure, a result or a reset
 * removes them. The end of a measure is announced only when the message queue has frozen and the
 * tracing service has answered or failed. Settings and display must be set up, and an engine
 * attached, before run().
 */
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"

#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"
#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleError.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxEvents.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeart.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/pulsesensor/signals/PulseSignalSample.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsoleError.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "platform/display/FrameClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/TextUtils.hpp"


using States = HealthSensorConsoleStatesEnum;
using Engine = VeltrinStatesEnum;

namespace {

// The time bar shows the elapsed share of the run in this many steps.
constexpr double TIME_BAR_STEPS = 60;
constexpr uint32_t FINGER_DETECTION_TIMEOUT_S = 10;
// Counted per frame, not per second: a full turn takes 360 / 5 = 72 frames, so the speed follows
// the frame rate of the stage.
constexpr double ANIMATED_FRAME_DEGREES_PER_FRAME = 5;
// The console is laid out for a screen this wide, whatever its drawings cover.
constexpr double CONSOLE_LAYOUT_WIDTH = 320;

}  // namespace

VeltrinMobileConsole::VeltrinMobileConsole(const std::string& skinFilePath, const std::string& translationsFilePath,
                                           const std::string& settingsFilePath)
    : HealthSensorConsole(SENSOR_CONSOLE_VERSION, skinFilePath, translationsFilePath, settingsFilePath) {}

// Registers a factory under the qualified class name, so that a caller can create this console
// from that name and three file paths without knowing its type.
void VeltrinMobileConsole::registerCreatableClass() {
    ClassRegistry::add<HealthSensorConsole, FilePaths>(QUALIFIED_CLASS_NAME, [](const FilePaths& files) {
        return std::make_unique<VeltrinMobileConsole>(files.skin, files.translations, files.settings);
    });
}

VeltrinMobileConsole::~VeltrinMobileConsole() {
    // The engine is null until attachHealthSensor() has succeeded, and removing the listeners
    // dereferences it.
    if (_veltrin) stopListeningToTheMeasure();
    stopAnimatedFrame();
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, this,
                                                    &VeltrinMobileConsole::onPopUpClosed);
}

// ---- Set-up ----------------------------------------------------------------------------------------

void VeltrinMobileConsole::setUp() {
    HealthSensorConsole::setUp();
    // Comes before buildDisplay(), which reads these settings to decide whether the heart beats
    // and whether the turning ring is made at all.
    readConsoleSettings();
    buildDisplay();
    // Set before the event goes out, so that a listener that looks at the state finds the console
    // loaded.
    _state = States::CONSOLE_LOADED_STATE;
    dispatchBubbling(HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT);
}

// Checks all values before it stores any: a missing or malformed one throws with the settings at
// their defaults and the run duration untouched. Without a settings document the defaults stand
// and nothing is thrown.
void VeltrinMobileConsole::readConsoleSettings() {
    _veltrinMobileConsoleSettings = VeltrinMobileConsoleSettings();
    const platform::XmlElement root = consoleSettingsXml();
    if (!root) return;
    const std::string selector = root.child("maxMeasureRunDuration").text();
    // The order here gives on[] its meaning further down: 0 is the time bar, 1 the animated frame,
    // 2 the beating heart.
    const std::string switches[] = {root.child("enableTimeBar").text(), root.child("enableAnimatedConsoleFrame").text(),
                                    root.child("enableHeartBeating").text()};
    if (selector.empty() || switches[0].empty() || switches[1].empty() || switches[2].empty())
        throw VeltrinMobileConsoleError(ErrorManager::MISSING_PARAMETER,
                                        "Missing attribute in veltrinConsoleSettingsXml");
    bool on[3];
    for (int i = 0; i < 3; ++i) {
        const auto number = platform::readNumber(switches[i]);
        if (!number)
            throw VeltrinMobileConsoleError(ErrorManager::INVALID_PARAMETER,
                                            "Invalid attribute format number in veltrinConsoleSettingsXml");
        // A switch is on when its number, truncated to an integer, is not 0: "0.5" is off, "1e30" on.
        on[i] = platform::truncatedToInt32(*number) != 0;
    }
    const int id = MaxMeasureRunDurationsEnum::getId(selector);
    const auto duration = MaxMeasureRunDurationsEnum::durationSeconds(id);
    if (!duration)
        throw VeltrinMobileConsoleError(ErrorManager::INVALID_PARAMETER,
                                        "Unknown maxMeasureRunDuration selector in veltrinConsoleSettingsXml");
    _veltrinMobileConsoleSettings.maxMeasureRunDuration = id;
    // updateTimeBar() divides by the run duration, which is 0 for INFINITE, so a run without limit
    // has no time bar even when its switch is on.
    _veltrinMobileConsoleSettings.enableTimeBar = on[0] && id != MaxMeasureRunDurationsEnum::INFINITE;
    _veltrinMobileConsoleSettings.enableAnimatedConsoleFrame = on[1];
    _veltrinMobileConsoleSettings.enableHeartBeating = on[2];
    _measureRunDuration = *duration;
}

// A coordinate that cannot be read as a number counts as 0, each axis by itself, so an incomplete
// element misplaces a drawing but does not stop the set-up.
void VeltrinMobileConsole::placeAt(platform::DisplayObject& object, const std::string& elementName) const {
    const platform::XmlList element = consoleSettingsXml().children(elementName);
    object.moveTo(platform::readNumber(element.attribute("xpos")).value_or(0),
                  platform::readNumber(element.attribute("ypos")).value_or(0));
}

// Used for the first display and again by resetConsole(), so that a replaced bar gets the same
// place. Frame 1 is the one updateTimeBar() chooses for no elapsed time.
std::shared_ptr<platform::FrameClip> VeltrinMobileConsole::makeTimeBar() const {
    auto timeBar = platform::SkinLibrary::application().createClip("TimeBar");
    placeAt(*timeBar, "timeBar");
    timeBar->gotoAndStop(1);
    return timeBar;
}

// Fetches the skin symbols, places them, builds the widgets that use them and adds all to the
// display from back to front. It needs the console settings already read.
void VeltrinMobileConsole::buildDisplay() {
    const platform::SkinLibrary& skin = platform::SkinLibrary::application();
    std::shared_ptr<platform::DisplayObject> heart, cursor;
    platform::SkinLibrary::GraphicFactory warningSymbol;
    // All skin access is gathered in this block, so that whichever symbol is missing, the caller
    // gets one kind of console error, with the cause in its text.
    try {
        _consoleBg = skin.createGraphic("consoleBackground");
        _console = skin.createGraphic("ConsoleBase");
        _timeBar = makeTimeBar();
        _startStopButtonActive = skin.createGraphic("StartStopButtonActive");
        _startStopButtonInactive = skin.createGraphic("StartStopButtonInactive");
        _messageFrame = skin.createGraphic("MessageFrame");
        heart = skin.createGraphic("Heart");
        cursor = skin.createGraphic("GraphCursor");
        // Checked here rather than at the first warning, inside a timer handler.
        _pulseBeat = skin.createSound("PulseBeat");
        warningSymbol = skin.symbolFactory("WarningSymbol");
    } catch (const std::exception& failure) {
        throw VeltrinMobileConsoleError(
            ErrorManager::INVALID_PARAMETER,
            std::string("Error while trying to import DisplayObjects from skin library - ") + failure.what());
    }
    placeAt(*_console, "console");
    placeAt(*_consoleBg, "consoleBg");
    // Both buttons share one place, and visibility alone decides which of them is seen. The
    // inactive one shows first, because a start makes no sense before onWebCamAuthorized() or a
    // later step activates the buttons.
    placeAt(*_startStopButtonActive, "startStopButton");
    placeAt(*_startStopButtonInactive, "startStopButton");
    _startStopButtonActive->setVisible(false);
    _startStopButtonInactive->setVisible(true);
    placeAt(*_messageFrame, "messageFrame");

    const platform::XmlElement settings = consoleSettingsXml();
    const platform::XmlElement translations = consoleTranslationsXml();
    const auto settingsOf = [&](const std::string& name) { return settings.child("graphScreen").children(name); };
    const auto translationsOf = [&](const std::string& name) {
        return translations.child("graphScreen").children(name);
    };

    auto signalGraph = std::make_shared<SignalGraph>(cursor, settingsOf("topSignalGraph"));
    // The heart's triggering depends on the mode of the graph, and the parameter box takes the
    // finished heart. This fixes the order: graph, heart, box, then the graph screen that holds
    // graph and box.
    const int triggering = signalGraph->mode() == SignalGraphModesEnum::SIN_WAVE_1_MODE
                               ? BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED
                               : BeatingHeartTriggeringTypeEnum::AUTO_TRIGGERED;
    _beatingHeart = std::make_shared<BeatingHeart>(heart, _pulseBeat, triggering,
                                                   _veltrinMobileConsoleSettings.enableHeartBeating);
    auto pulseBox = std::make_shared<PulseParameterBox>(settingsOf("topHealthParameterBox"),
                                                        translationsOf("topHealthParameterBox"), _beatingHeart);
    _graphScreen = std::make_shared<GraphScreen>(signalGraph, pulseBox, settings.children("graphScreen"));
    // This box carries instructions and errors, and its freezing is one of the two things the end
    // of a measure waits for. The small box below shows short step messages, and nothing waits on
    // it.
    _messageQueueBox = std::make_shared<MessageQueueBox>(settingsOf("messageQueueBox"),
                                                         translationsOf("messageQueueBox"), nullptr, warningSymbol);
    _smallMessageQueueBox =
        std::make_shared<MessageQueueBox>(settingsOf("smallMessageQueueBox"), translationsOf("smallMessageQueueBox"));

    if (_veltrinMobileConsoleSettings.enableAnimatedConsoleFrame) {
        // No skin symbol is named for the turning frame: a thin open ring of the console's colour.
        auto ring = std::make_shared<platform::Shape>();
        // Drawn around its own origin, so that a rotation turns the ring in place. The short line
        // from radius 150 to 138 breaks the even circle; without it the turning could not be seen.
        ring->graphics().lineStyle(2, 0x33B5E5, 0.6);
        ring->graphics().drawCircle(0, 0, 150);
        ring->graphics().moveTo(0, -150);
        ring->graphics().lineTo(0, -138);
        placeAt(*ring, "animatedFrame");
        _animatedFrame = ring;
    }

    // The order is the depth, later children lying above earlier ones. The time bar goes directly
    // beneath _console, and showTimeBar() brings it back to that depth after a reset has taken it
    // out.
    addChild(_consoleBg);
    if (_animatedFrame) addChild(_animatedFrame);
    addChild(_timeBar);
    addChild(_console);
    addChild(_startStopButtonInactive);
    addChild(_startStopButtonActive);
    addChild(_graphScreen);
    addChild(_messageFrame);
    addChild(_smallMessageQueueBox);
    addChild(_messageQueueBox);

    // Beneath everything, an invisible rectangle that makes the console at least as wide as the screen
    // it is laid out for: the measure screen centres it by its width.
    auto layoutRectangle = std::make_shared<platform::Shape>();
    // The second argument is the opacity: at 0 nothing is seen, yet the shape still counts in the
    // width of the console.
    layoutRectangle->graphics().beginFill(0xFF0000, 0);
    // The height is measured here, with the other children already added, so the rectangle follows
    // the content rather than a fixed figure.
    layoutRectangle->graphics().drawRect(0, 0, CONSOLE_LAYOUT_WIDTH, height());
    layoutRectangle->graphics().endFill();
    addChildAt(layoutRectangle, 0);
}

// An empty text means that there is no message for the id; onWebCamNotAuthorized() relies on this
// to fall back to another one.
std::string VeltrinMobileConsole::alertText(const std::string& alertId) const {
    return consoleTranslationsXml()
        .child("alertBox")
        .children("warningMessages")
        .children("message")
        .withAttribute("id", alertId)
        .text();
}

// Searches the "nonValidResult" page rather than the alert box: these bodies belong to warnings
// recorded when a measure has failed or given an invalid result.
std::string VeltrinMobileConsole::nonValidResultWarningBody(const std::string& warningId) const {
    return consoleTranslationsXml()
        .children("page")
        .withAttribute("id", "nonValidResult")
        .children("warningMessages")
        .children("message")
        .withAttribute("id", warningId)
        .children("body")
        .text();
}

// ---- Engine and camera ------------------------------------------------------------------------------

void VeltrinMobileConsole::attachHealthSensor(const std::shared_ptr<IPulseSensor>& sensor) {
    HealthSensorConsole::attachHealthSensor(sensor);
    // A sensor of another type throws here, with _veltrin and _state left as they were, so a
    // console without a usable engine does not pass for an attached one.
    auto veltrin = std::dynamic_pointer_cast<Veltrin>(sensor);
    if (!veltrin) throw VeltrinError(ErrorManager::INVALID_PARAMETER, "This type of health sensor is not supported.");
    _veltrin = std::move(veltrin);
    _state = States::SENSOR_ENGINE_ATTACHED_STATE;
}

bool VeltrinMobileConsole::inPlayMode() const { return _veltrin->mode() == SensorModesEnum::PLAY_MODE; }

// Covers the live and the replayed run. Every other engine state counts as outside the run, which
// showCalibrationWarning() treats as calibration.
bool VeltrinMobileConsole::inTheRun() const {
    const int state = _veltrin->state();
    return state == Engine::RUN_MEASURE_STATE || state == Engine::PLAY_MEASURE_STATE;
}

bool VeltrinMobileConsole::canStartMeasure() const {
    // Has to be the first check, since inPlayMode() dereferences the engine.
    if (!_veltrin) return false;
    const int state = _veltrin->state();
    // The engine replays only a loaded record, and not while a replay that a reset stopped hearing goes on.
    if (inPlayMode()) return state == Engine::READY_STATE || state == Engine::END_MEASURE_STATE;
    // Unlike a replay, a live measure may also start after a failure or a reset. In any state not
    // listed, RUN_MEASURE_STATE among them, the start is refused.
    switch (state) {
        case Engine::READY_STATE:
        case Engine::FAILURE_STATE:
        case Engine::END_MEASURE_STATE:
        case Engine::RESET_STATE: return true;
        default: return false;
    }
}

SignalGraph& VeltrinMobileConsole::graph() const { return *_graphScreen->topSignalGraph(); }

// The cast is unchecked and holds because buildDisplay() gives the graph screen a
// PulseParameterBox. Whoever puts another type of box there must change this too.
PulseParameterBox& VeltrinMobileConsole::parameterBox() const {
    return static_cast<PulseParameterBox&>(*_graphScreen->topHealthParameterBox());
}

// Needs an attached engine. Adding and removing must use the same pairs of event and handler,
// which is why the groups of a measure come from shared functions instead of being written out at
// each place.
void VeltrinMobileConsole::listen(const std::vector<Listening>& listenings) {
    for (const auto& [event, handler] : listenings) _veltrin->addEventListener(event->type(), this, handler);
}

void VeltrinMobileConsole::stopListening(const std::vector<Listening>& listenings) {
    for (const auto& [event, handler] : listenings) _veltrin->removeEventListener(event->type(), this, handler);
}

namespace {
using V = VeltrinEvents;
}

void VeltrinMobileConsole::run(bool flag) {
    HealthSensorConsole::run(flag);
    // The two modes reach startMeasure() by different ways: a record starts by itself once loaded,
    // while a live console first has to see its camera detected and authorised before its buttons
    // become active.
    if (inPlayMode()) {
        _messageQueueBox->init();
        _messageQueueBox->addMessage("loadingMeasureData", true, true);
        // Neither of these belongs to the groups that stopListeningToTheMeasure() removes, so both
        // stay registered for the replays that follow the first.
        listen({{&V::FILE_LOADING_COMPLETED_EVENT, &VeltrinMobileConsole::onMeasureFileLoaded},
                {&V::PLAYING_MEASURE_EVENT, &VeltrinMobileConsole::onPlayingMeasure}});
    } else {
        listen({{&V::WEBCAM_DETECTED_EVENT, &VeltrinMobileConsole::onWebCamDetected},
                {&V::WEBCAM_NOT_RECOGNIZED_EVENT, &VeltrinMobileConsole::onWebCamNotRecognized},
                {&V::WEBCAM_NOT_AUTHORIZED_EVENT, &VeltrinMobileConsole::onWebCamNotAuthorized},
                {&V::WEBCAM_AUTHORIZED_EVENT, &VeltrinMobileConsole::onWebCamAuthorized}});
    }
    _state = States::CONSOLE_RUNNING_STATE;
    // The engine may answer within the call, so the state and the listeners are in place before it.
    if (!inPlayMode()) _veltrin->connectCamera();
}

void VeltrinMobileConsole::onWebCamDetected(const platform::Event&) {
    // Both outcomes of the detection are dropped together, so that a repeated detection cannot
    // open a second tracing session.
    stopListening({{&V::WEBCAM_DETECTED_EVENT, &VeltrinMobileConsole::onWebCamDetected},
                   {&V::WEBCAM_NOT_RECOGNIZED_EVENT, &VeltrinMobileConsole::onWebCamNotRecognized}});
    if (!VeltrinConsoleTracing::isSetUp()) {
        _veltrin->authorizeCamera();
        return;
    }
    // The camera is authorised only after the session request has been answered or has failed. If
    // the service can be reached, the first measure thus finds its session open and can be
    // reported from its first step.
    VeltrinTracing::newVeltrinMeasureSession(*_veltrin->veltrinMeasurementConditions());
    _tracing.awaitAnswer(VeltrinTracing::veltrinMeasureSession(), [this] { _veltrin->authorizeCamera(); });
}

void VeltrinMobileConsole::onWebCamNotRecognized(const platform::Event&) {
    MessagePopUp::display(std::make_shared<Message>("webCamNotRecognized", alertText("webCamNotRecognized"),
                                                    MessagePopUpTypesEnum::WARNING));
}

void VeltrinMobileConsole::onWebCamNotAuthorized(const platform::Event&) {
    // A refused camera leaves the start button inactive for good: the user must be told why.
    std::string body = alertText("webCamNotAuthorized");
    if (body.empty()) body = alertText("webCamNotRecognized");
    MessagePopUp::display(std::make_shared<Message>("webCamNotAuthorized", body, MessagePopUpTypesEnum::WARNING));
}

void VeltrinMobileConsole::onWebCamAuthorized(const platform::Event&) {
    stopListening({{&V::WEBCAM_AUTHORIZED_EVENT, &VeltrinMobileConsole::onWebCamAuthorized},
                   {&V::WEBCAM_NOT_AUTHORIZED_EVENT, &VeltrinMobileConsole::onWebCamNotAuthorized}});
    // From here on the user can start a measure. The instructions stay in the box until
    // prepareMeasure() empties it.
    activateConsoleButtons();
    _messageQueueBox->init();
    _messageQueueBox->addMessage("startingInstructions", true, true);
}

// ---- Start and reset --------------------------------------------------------------------------------

// Listened to from the start of a live measure; all but "measureFailed" only until their first time.
std::vector<VeltrinMobileConsole::Listening> VeltrinMobileConsole::liveListenings() {
    // prepareMeasure() registers the whole group at each live start, which also brings back the
    // handlers that removed themselves during the measure before.
    return {{&V::DETECTING_FINGER_EVENT, &VeltrinMobileConsole::onDetectingFinger},
            {&V::FINGER_DETECTED_EVENT, &VeltrinMobileConsole::onFingerDetected},
            {&V::CALIBRATING_EVENT, &VeltrinMobileConsole::onCalibrating},
            {&V::MEASURE_FAILED_EVENT, &VeltrinMobileConsole::onMeasureFailed},
            {&V::RUNNING_MEASURE_EVENT, &VeltrinMobileConsole::onRunningMeasure},
            {&V::FINGER_MOTION_EVENT, &VeltrinMobileConsole::onFingerMotion}};
}

// Listened to from the start of any measure, live or replayed, until its end.
std::vector<VeltrinMobileConsole::Listening> VeltrinMobileConsole::everyMeasureListenings() {
    return {{&V::INCOMPATIBLE_STAGE_FRAMERATE_EVENT, &VeltrinMobileConsole::onIncompatibleStageFrameRate},
            {&V::LOW_SIGNAL_QUALITY_EVENT, &VeltrinMobileConsole::onLowSignalQuality},
            {&V::LOW_LIGHT_EVENT, &VeltrinMobileConsole::onLowLight},
            {&V::CALIBRATED_EVENT, &VeltrinMobileConsole::onCalibrated},
            {&V::KVR_UPDATED_EVENT, &VeltrinMobileConsole::onKVRupdated},
            {&V::PULSE_SIGNAL_LOST_EVENT, &VeltrinMobileConsole::onPulseSignalLost}};
}

// Listened to from the start of the run.
std::vector<VeltrinMobileConsole::Listening> VeltrinMobileConsole::runListenings() {
    // Added by onRunningMeasure() and onPlayingMeasure(), not at the start, so a result is heard
    // only once its run has begun.
    return {{&V::END_OF_SIGNAL_DATA_CAPTURE_EVENT, &VeltrinMobileConsole::onEndOfSignalDataCapture},
            {&V::MEASURE_RESULT_READY_EVENT, &VeltrinMobileConsole::onMeasureResultReady}};
}

// Removes every group whatever the mode and the stage reached, so some of these listeners may
// already be gone or were never added. Callers need not know how far the measure had come.
void VeltrinMobileConsole::stopListeningToTheMeasure() {
    stopListening(liveListenings());
    stopListening(everyMeasureListenings());
    stopListening(runListenings());
    // Taken off as well, because resetConsole() adds it after this call: a second reset during the
    // same replay would otherwise register it on top of the first.
    _veltrin->removeEventListener(V::MEASURE_RESULT_READY_EVENT.type(), this,
                                  &VeltrinMobileConsole::onUnheardReplayEnded);
}

void VeltrinMobileConsole::startMeasure() {
    HealthSensorConsole::startMeasure();
    // The listeners must be in place before the engine is started, or its first events could be
    // missed.
    prepareMeasure();
    if (inPlayMode()) {
        _veltrin->playMeasure();
        return;
    }
    // The status still describes the previous measure and selects the request. After FAILED or
    // FINISHED_NONVALID the next attempt is a new trial of the same measure; after FINISHED_VALID
    // it is a new measure. The engine starts when the answer or the failure arrives, so that its
    // reports go out under the new identifiers if the service gave them.
    const int status = _veltrin->measureStatus();
    if (VeltrinConsoleTracing::reportsMeasures() &&
        (status == PulseMeasureStatusEnum::FAILED || status == PulseMeasureStatusEnum::FINISHED_NONVALID)) {
        VeltrinTracing::newVeltrinTrial();
        // The request is fetched immediately after the call that made it, because veltrinTrial()
        // gives the latest one and a later report may take its place.
        _tracing.awaitAnswer(VeltrinTracing::veltrinTrial(), [this] { startEngine(); });
    } else if (VeltrinConsoleTracing::reportsMeasures() && status == PulseMeasureStatusEnum::FINISHED_VALID) {
        VeltrinTracing::newVeltrinMeasure();
        _tracing.awaitAnswer(VeltrinTracing::veltrinMeasure(), [this] { startEngine(); });
    } else {
        // The first measure, and any other status (a measure stopped by a reset): nothing to wait for.
        startEngine();
    }
    // Sent without waiting for the tracing answer, so the flash can be on before the engine
    // starts. A replay has returned above and does not switch it.
    sendFlash(ConsoleEvent::CONSOLE_SWITCH_FLASH_ON);
}

void VeltrinMobileConsole::startEngine() { _veltrin->startMeasure(_measureRunDuration, FINGER_DETECTION_TIMEOUT_S); }

// Each body is followed by the separator, the last one too: the bodies "A" and "B" give "A - B -
// ". Without warnings the text is empty.
std::string VeltrinMobileConsole::warningsText() const {
    std::string text;
    for (const Message& warning : *warningMessages()) text += warning.body() + " - ";
    return text;
}

// Reports a step of a measure in progress and does not wait for the answer, so the measure goes on
// whatever the service does.
void VeltrinMobileConsole::traceStep(bool withFigures) {
    if (!VeltrinConsoleTracing::reportsMeasures()) return;
    const uint32_t status = static_cast<uint32_t>(_veltrin->measureStatus());
    // Figures are asked for only from the start of the run. The earlier steps leave them at their
    // NaN defaults, and these are not sent.
    if (withFigures)
        VeltrinTracing::updateVeltrinTrial(status, _veltrin->currentMeasureDuration(), _veltrin->PSA(), _veltrin->PSM(),
                                           _veltrin->PSQ(), _veltrin->PCR(), warningsText());
    else
        VeltrinTracing::updateVeltrinTrial(status, _veltrin->currentMeasureDuration());
}

// Clears what the last measure left in the message boxes and registers the listeners. A replay
// skips the finger instructions and the live group and hears only the events common to both modes.
void VeltrinMobileConsole::prepareMeasure() {
    _messageQueueBox->init();
    _smallMessageQueueBox->init();
    startAnimatedFrame();
    if (!inPlayMode()) {
        _messageQueueBox->addMessage("detectingFingerInstructions");
        listen(liveListenings());
    }
    listen(everyMeasureListenings());
}

void VeltrinMobileConsole::onMeasureFileLoaded(const platform::Event&) {
    // Started as the start button would, so that the console runs the replay even after a reset
    // while the record was loading.
    startMeasure();
}

std::string VeltrinMobileConsole::startHeldBackInstructions() const {
    // Before the camera is authorised the main box is empty, and a camera that is missing or refused
    // has been told in an alert; a record is waited for with the message the replay began with.
    return inPlayMode() ? "loadingMeasureData" : "";
}

void VeltrinMobileConsole::onUnheardReplayEnded(const platform::Event&) {
    _veltrin->removeEventListener(V::MEASURE_RESULT_READY_EVENT.type(), this,
                                  &VeltrinMobileConsole::onUnheardReplayEnded);
    // Only a console still waiting for its next run is offered one. In any other state its buttons
    // and messages belong to something else and are left alone.
    if (_state != States::CONSOLE_READY_FOR_NEXT_RUN_STATE) return;
    activateConsoleButtons();
    _messageQueueBox->init();
    _messageQueueBox->addMessage("startingAgainInstructions", true, true);
}

void VeltrinMobileConsole::resetConsole(bool clearGraph, bool clearParameterBox, bool clearMessages) {
    // A reset makes sense only once the console has been run; while it is merely loaded or has
    // just had its engine attached, the command is refused.
    if (_state != States::CONSOLE_RUNNING_STATE && _state != States::CONSOLE_END_STATE &&
        _state != States::CONSOLE_READY_FOR_NEXT_RUN_STATE)
        throw HealthSensorConsoleError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    // Read before the engine is reset below, as the test needs the state in which the reset found
    // it.
    const int engineState = _veltrin->state();
    // Only an unfinished measure has to be stopped. When the engine has ended or failed by itself,
    // the handlers of the end have already switched the flash off and frozen the parameter box.
    if (_state == States::CONSOLE_RUNNING_STATE && engineState != Engine::END_MEASURE_STATE &&
        engineState != Engine::FAILURE_STATE) {
        sendFlash(ConsoleEvent::CONSOLE_SWITCH_FLASH_OFF);
        parameterBox().freeze();
        graph().stopPlot();
        // The engine refuses a reset while it replays a record; stopping its listeners is enough then.
        if (!inPlayMode()) _veltrin->reset();
    }
    stopListeningToTheMeasure();
    stopAnimatedFrame();
    // The waits are ended after the engine's reset and the removal of its listeners, so that
    // nothing heard during that reset can leave one of them open.
    if (_awaitingQueueFreezed) {
        _messageQueueBox->removeEventListener(MessageQueueBoxEvents::FREEZED, this,
                                              &VeltrinMobileConsole::onQueueFreezed);
        _awaitingQueueFreezed = false;
    }
    // A late closing of the finger-motion alert must not end a measure that was reset.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, this,
                                                    &VeltrinMobileConsole::onPopUpClosed);
    _awaitingPopUpClose = false;
    // Without this, the continuation of a late answer could start the engine or announce the end
    // of a measure after the reset.
    _tracing.drop();

    HealthSensorConsole::resetConsole(clearGraph, clearParameterBox, clearMessages);
    // A replay that the engine cannot be stopped in goes on unheard; its end offers the next one.
    if (inPlayMode() && _veltrin->state() == Engine::PLAY_MEASURE_STATE)
        _veltrin->addEventListener(V::MEASURE_RESULT_READY_EVENT.type(), this,
                                   &VeltrinMobileConsole::onUnheardReplayEnded);

    // Only a bar on the display is replaced. The new clip stands on frame 1 and is not yet a
    // child; showTimeBar() inserts it at the next run. A second reset before that finds no child
    // and leaves it alone.
    if (_veltrinMobileConsoleSettings.enableTimeBar && isChild(_timeBar.get())) {
        removeChild(*_timeBar);
        _timeBar = makeTimeBar();
        _timeBar->setVisible(false);
    }
    if (_animatedFrame) _animatedFrame->setRotation(0);
    if (clearMessages) _smallMessageQueueBox->init();
}

// ---- Engine events during a measure ----------------------------------------------------------------

void VeltrinMobileConsole::onDetectingFinger(const platform::Event&) {
    // Heard once per measure, like the other steps below that remove themselves; the next live
    // start registers it again.
    _veltrin->removeEventListener(V::DETECTING_FINGER_EVENT.type(), this, &VeltrinMobileConsole::onDetectingFinger);
    _smallMessageQueueBox->addMessage("detectingFinger");
    traceStep(false);
}

void VeltrinMobileConsole::onFingerDetected(const platform::Event&) {
    _veltrin->removeEventListener(V::FINGER_DETECTED_EVENT.type(), this, &VeltrinMobileConsole::onFingerDetected);
    _smallMessageQueueBox->addMessage("fingerDetected");
    _messageQueueBox->addMessage("fingerDetected");
}

void VeltrinMobileConsole::onCalibrating(const platform::Event&) {
    _veltrin->removeEventListener(V::CALIBRATING_EVENT.type(), this, &VeltrinMobileConsole::onCalibrating);
    _smallMessageQueueBox->addMessage("calibrating");
    _messageQueueBox->addMessage("calibratingInstructions");
    // There is nothing to show while calibrating. The box is enabled again by onCalibrated(), by a
    // warning during the run or by the first mean value.
    parameterBox().disable();
    traceStep(false);
}

void VeltrinMobileConsole::onCalibrated(const platform::Event&) {
    // A graph that already holds data has a pulse drawn on it, and the message about searching for
    // one would take the display a step back.
    if (!graph().isBufferEmpty()) return;
    _smallMessageQueueBox->addMessage("searchingPulse", true);
    // Here -1 stands for no value. When there is one, the box is left as it is instead of being
    // enabled without a text.
    if (_veltrin->KVR() == -1) parameterBox().enable();
}

// Shows as much as the moment allows. With an empty graph before the run, the step message, the
// warning and the calibration instructions all appear; with a curve already drawn during the run,
// nothing does. The callers that record a warning do so in either case.
void VeltrinMobileConsole::showCalibrationWarning(const std::string& queueMessageId) {
    const bool graphEmpty = graph().isBufferEmpty();
    if (graphEmpty) {
        if (inTheRun())
            parameterBox().enable();
        else
            parameterBox().disable();
        _smallMessageQueueBox->addMessage("calibrating");
        if (!queueMessageId.empty()) _messageQueueBox->addMessage(queueMessageId);
    }
    if (!inTheRun()) _messageQueueBox->addMessage("calibratingInstructions");
}

void VeltrinMobileConsole::onLowLight(const platform::Event&) {
    showCalibrationWarning("lowLight");
    // Recorded even when nothing was shown, so that the warning still reaches the tracing report.
    // The body is the text of the queue message with the same id, so both read alike.
    recordWarning("lowLight", _messageQueueBox->getMessageBodyWithId("lowLight"), 2);
}

// The empty id leaves out the queue message, and no warning is recorded: this event only brings
// the calibration display back.
void VeltrinMobileConsole::onLowSignalQuality(const platform::Event&) { showCalibrationWarning(""); }

void VeltrinMobileConsole::onIncompatibleStageFrameRate(const platform::Event&) {
    showCalibrationWarning("lowFrameRate");
    recordWarning("lowFrameRate", _messageQueueBox->getMessageBodyWithId("lowFrameRate"), 3);
}

void VeltrinMobileConsole::displayTimeLeft(const std::string& messageId, int64_t secondsLeft, bool clearQueue,
                                           bool maxUnit) {
    // A run without limit has no time left to show: the instructions stand alone.
    if (_measureRunDuration == 0) {
        // Calls that do not clear the queue come from onPulseSignalLost() and only refresh the
        // time. As an unlimited run has none to show, they add nothing.
        if (clearQueue) _messageQueueBox->addMessage(messageId, true);
        return;
    }
    _messageQueueBox->displayTimeLeftMessage(messageId, std::to_string(secondsLeft), clearQueue, maxUnit);
}

void VeltrinMobileConsole::onRunningMeasure(const platform::Event&) {
    _veltrin->removeEventListener(V::RUNNING_MEASURE_EVENT.type(), this, &VeltrinMobileConsole::onRunningMeasure);
    _smallMessageQueueBox->addMessage("searchingPulse", true);
    // The count starts one below the limit: a run of 30 seconds shows 29 at its start. The signed
    // 64-bit arithmetic matters at the end, where 30 - 30 - 1 gives -1; in uint32_t it would wrap
    // to 4294967295.
    displayTimeLeft("runningInstructions",
                    int64_t(_measureRunDuration) - int64_t(_veltrin->currentMeasureRunDuration()) - 1, true,
                    _veltrin->smartMeasureMode());
    listen(runListenings());
    showTimeBar();
    // The first report that carries figures and warnings; those of the finger detection and the
    // calibration send only status and duration.
    traceStep(true);
}

// The counterpart of onRunningMeasure() for a replay. It sends no tracing report and stays
// registered, since its listener is added once in run() and not at each start.
void VeltrinMobileConsole::onPlayingMeasure(const platform::Event&) {
    listen(runListenings());
    // Empties the box of the loading message that run() or a reset put there.
    _messageQueueBox->init();
    _messageQueueBox->addMessage("playingInstructions", true);
    _smallMessageQueueBox->init();
    _smallMessageQueueBox->addMessage("playingMeasure", true);
    displayTimeLeft("playingInstructions",
                    int64_t(_measureRunDuration) - int64_t(_veltrin->currentMeasureRunDuration()) - 1, true, true);
    showTimeBar();
}

// Carries the display through the run: each update renews the messages, the remaining time, the
// value, the time bar and the curve.
void VeltrinMobileConsole::onKVRupdated(const platform::Event&) {
    const int64_t elapsed = _veltrin->currentMeasureRunDuration();
    if (inPlayMode()) {
        _smallMessageQueueBox->addMessage("playingMeasure", true);
        // A replay shows the plain difference and a live run one second less: 5 seconds into a
        // limit of 15, the first shows 10 and the second 9.
        displayTimeLeft("playingInstructions", int64_t(_measureRunDuration) - elapsed, true, true);
    } else {
        _smallMessageQueueBox->addMessage("runningMeasure", true);
        displayTimeLeft("runningInstructions", int64_t(_measureRunDuration) - elapsed - 1, true,
                        _veltrin->smartMeasureMode());
    }
    // A mean of -1 stands for none yet, and the box then keeps what it shows rather than
    // displaying "-1".
    if (_veltrin->KVRmean() != -1) parameterBox().enable(std::to_string(_veltrin->KVRmean()));
    updateTimeBar();
    updateGraph();
}

// Keeps the clock, the bar and the time axis moving while there is no pulse. The queue is not
// cleared and the parameter box is not touched, so the last mean stays readable.
void VeltrinMobileConsole::onPulseSignalLost(const platform::Event&) {
    const int64_t elapsed = _veltrin->currentMeasureRunDuration();
    if (inPlayMode())
        displayTimeLeft("playingInstructions", int64_t(_measureRunDuration) - elapsed, false, true);
    else
        displayTimeLeft("runningInstructions", int64_t(_measureRunDuration) - elapsed - 1, false,
                        _veltrin->smartMeasureMode());
    continueGraph();
    updateTimeBar();
}

void VeltrinMobileConsole::updateGraph() {
    const auto sample = _veltrin->currentPulseSignalSample();
    if (!sample) return;
    if (graph().mode() == SignalGraphModesEnum::STANDARD_MODE) {
        const double amplitude = sample->fastVaryingComponentDataSetObject().SA();
        // The scaling is half the amplitude, capped at 1: an amplitude of 1 gives 0.5, and 2 or
        // more gives the full 1.
        graph().updateSignalDataSet(sample->smoothedFastVaryingComponentDataSetObject(),
                                    amplitude >= 2 ? 1 : amplitude / 2);
    } else {
        const double peakAmplitude = sample->FFPA();
        // The built-in curve needs a frequency, an amplitude and a scaling. A KVR() of 72 gives 72
        // / 60.0 = 1.2. The scaling 1 - exp(-p) rises from 0 without a fixed cap: a peak of 1
        // gives about 0.63, and 3 about 0.95.
        graph().updateBuiltInSignalDataSet(sample->signalTimelineDataSet(), _veltrin->KVR() / 60.0, peakAmplitude,
                                           1 - std::exp(-peakAmplitude));
    }
}

void VeltrinMobileConsole::continueGraph() {
    const auto sample = _veltrin->currentPulseSignalSample();
    if (!sample) return;
    // Without a current value the built-in curve goes on with the mean one and with the amplitude
    // and scaling it last had. When there is no mean, the sample is not valid or the graph is in
    // standard mode, only the time line advances.
    if (graph().mode() != SignalGraphModesEnum::STANDARD_MODE && _veltrin->KVRmean() != -1 && sample->isValidSample())
        graph().updateBuiltInSignalDataSet(sample->signalTimelineDataSet(), _veltrin->KVRmean() / 60.0,
                                           graph().signalAmplitude(), graph().signalScaling());
    else
        graph().updateSignalTimeLineDataSet(sample->signalTimelineDataSet());
}

void VeltrinMobileConsole::showTimeBar() {
    if (!_veltrinMobileConsoleSettings.enableTimeBar) return;
    // After a reset the bar is not a child. Inserting it at the console's own index pushes the
    // console one up: with the console at 3, the bar takes 3 and the console moves to 4, so the
    // bar lies directly beneath it.
    if (!isChild(_timeBar.get())) addChildAt(_timeBar, getChildIndex(*_console));
    _timeBar->setVisible(true);
}

void VeltrinMobileConsole::updateTimeBar() {
    if (!_veltrinMobileConsoleSettings.enableTimeBar) return;
    const double elapsed = _veltrin->currentMeasureRunDuration();
    // Frame 1 stands for no elapsed time. A run of 30 seconds advances 60 / 30 = 2 frames a
    // second, so 15 seconds show frame 31 and the full run frame 61. The division is safe from 0
    // because an unlimited run has returned above.
    _timeBar->gotoAndStop(static_cast<int>(elapsed * (TIME_BAR_STEPS / _measureRunDuration) + 1));
}

void VeltrinMobileConsole::onFingerMotion(const platform::Event&) {
    // One alert per measure is enough. If the motion also ends the measure, endMeasureWhenShown()
    // holds the end back until this alert is closed.
    _veltrin->removeEventListener(V::FINGER_MOTION_EVENT.type(), this, &VeltrinMobileConsole::onFingerMotion);
    MessagePopUp::display(
        std::make_shared<Message>("fingerMotion", alertText("fingerMotion"), MessagePopUpTypesEnum::WARNING));
}

void VeltrinMobileConsole::onEndOfSignalDataCapture(const platform::Event&) {
    _veltrin->removeEventListener(V::END_OF_SIGNAL_DATA_CAPTURE_EVENT.type(), this,
                                  &VeltrinMobileConsole::onEndOfSignalDataCapture);
    // The curve stops with the capture and does not wait for the result, which has an event of its
    // own.
    graph().stopPlot();
}

// ---- End of a measure --------------------------------------------------------------------------------

void VeltrinMobileConsole::recordWarning(const std::string& id, const std::string& body, uint32_t priority) {
    // The same event can come many times in one measure. The first entry keeps its body and
    // priority, and later ones are ignored.
    if (hasWarning(id)) return;
    currentWarnings().emplace_back(id, body, MessagePopUpTypesEnum::WARNING, static_cast<int>(priority));
}

bool VeltrinMobileConsole::hasWarning(const std::string& id) const {
    for (const Message& warning : *warningMessages())
        if (warning.id() == id) return true;
    return false;
}

// The part common to a failure and a result. With the listeners removed, a further engine event
// cannot end the same measure twice.
void VeltrinMobileConsole::finishMeasure() {
    sendFlash(ConsoleEvent::CONSOLE_SWITCH_FLASH_OFF);
    stopListeningToTheMeasure();
    stopAnimatedFrame();
}

void VeltrinMobileConsole::onMeasureFailed(const platform::Event&) {
    finishMeasure();
    // Nothing more is drawn after a failure, whatever ended the measure: a measure stopped by the user
    // would otherwise leave the cursor blinking over the curve until the next start.
    graph().stopPlot();
    _smallMessageQueueBox->addMessage("failedMeasure", true, true);
    switch (_veltrin->measureEndingType()) {
        case PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT:
            _messageQueueBox->displayErrorMessage("fingerDetectionFailure");
            break;
        case PulseMeasureEndingsEnum::CALIBRATION_TIMEOUT:
            _messageQueueBox->displayErrorMessage("calibrationFailure");
            break;
        case PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING:
            _messageQueueBox->displayErrorMessage("fingerRemovalFailure");
            break;
        default:
            // Any other ending still freezes the queue, or the end of the measure would never come.
            _messageQueueBox->displayErrorMessage("invalidResult");
            break;
    }
    parameterBox().freeze();
    waitForTheQueueToFreeze();
    const double meanIntensity = _veltrin->PSM();
    // The mean can be NaN when the measure failed before there was a figure, and then nothing is
    // recorded. An earlier "lowLight" warning already tells the user about the light, so
    // "dimLight" is not added to it.
    if (!std::isnan(meanIntensity) && meanIntensity < VeltrinConfiguration::DIM_LIGHT_INTENSITY_THRESHOLD &&
        !hasWarning("lowLight"))
        recordWarning("dimLight", nonValidResultWarningBody("dimLight"), 1);
    // Follows the recording of "dimLight", so the report contains it; onMeasureResultReady()
    // reports before its own warnings instead. Play mode needs no check here, because the failure
    // event is listened to only in live measures.
    if (VeltrinConsoleTracing::reportsMeasures()) {
        VeltrinTracing::updateVeltrinTrial(static_cast<uint32_t>(_veltrin->measureStatus()),
                                           _veltrin->actualMeasureDuration(), _veltrin->PSA(), meanIntensity,
                                           _veltrin->PSQ(), _veltrin->PCR(), warningsText(),
                                           _veltrin->measureEndingType());
        _tracing.awaitAnswer(VeltrinTracing::veltrinTrial(), [this] { onAwaitedCompletion(); });
    }
}

void VeltrinMobileConsole::onMeasureResultReady(const platform::Event&) {
    finishMeasure();
    // Comes before the tracing wait, so that an answer arriving at once finds the queue still
    // awaited and cannot end the measure before its message has been shown.
    waitForTheQueueToFreeze();
    const PulseMeasureResult result = _veltrin->pulseMeasureResult();
    // Reported before the warnings of the result itself are recorded, as the service expects.
    if (!inPlayMode() && VeltrinConsoleTracing::reportsMeasures()) {
        // The four single figures stay NAN because the result passed at the end brings its own
        // means, and those are sent in their place.
        VeltrinTracing::updateVeltrinTrial(static_cast<uint32_t>(_veltrin->measureStatus()),
                                           _veltrin->actualMeasureDuration(), NAN, NAN, NAN, NAN, warningsText(),
                                           _veltrin->measureEndingType(), result);
        _tracing.awaitAnswer(VeltrinTracing::veltrinTrial(), [this] { onAwaitedCompletion(); });
    }
    if (_veltrin->measureStatus() == PulseMeasureStatusEnum::FINISHED_VALID) {
        _smallMessageQueueBox->addMessage("endOfMeasure", true, true);
        _messageQueueBox->addMessage("endOfMeasure", true, true);
        // Freezes the box on the mean of the whole result, which replaces the running value shown
        // during the measure.
        parameterBox().freeze(std::to_string(result.KVRmean()));
    } else {
        _smallMessageQueueBox->addMessage("failedMeasure", true, true);
        _messageQueueBox->displayErrorMessage("invalidResult");
        parameterBox().freeze();
        // The two tests are independent, so a weak signal in dim light records both warnings. A
        // NaN mean compares false and records none.
        if (result.PSAmean() < VeltrinConfiguration::PSA_THRESHOLD)
            recordWarning("lowSignal", nonValidResultWarningBody("lowSignal"), 0);
        if (result.PSMmean() < VeltrinConfiguration::DIM_LIGHT_INTENSITY_THRESHOLD && !hasWarning("lowLight"))
            recordWarning("dimLight", nonValidResultWarningBody("dimLight"), 1);
    }
}

void VeltrinMobileConsole::waitForTheQueueToFreeze() {
    // The flag tells onAwaitedCompletion() that this wait is open, and tells resetConsole() that
    // there is a listener to take off.
    _awaitingQueueFreezed = true;
    _messageQueueBox->addEventListener(MessageQueueBoxEvents::FREEZED, this,
                                       &VeltrinMobileConsole::onQueueFreezed);
}

void VeltrinMobileConsole::onQueueFreezed(const platform::Event&) {
    _messageQueueBox->removeEventListener(MessageQueueBoxEvents::FREEZED, this,
                                          &VeltrinMobileConsole::onQueueFreezed);
    // Cleared before the call below, which would otherwise take this wait for an open one and not
    // announce the end.
    _awaitingQueueFreezed = false;
    onAwaitedCompletion();
}

// Called when either wait is over. The first to finish finds the other still open and does
// nothing; the second goes on to the end. When nothing is traced, the freezing of the queue is
// enough by itself.
void VeltrinMobileConsole::onAwaitedCompletion() {
    if (!_awaitingQueueFreezed && !_tracing.waiting()) endMeasureWhenShown();
}

void VeltrinMobileConsole::endMeasureWhenShown() {
    // Set even when a pop-up still holds back the announcement, so the console already counts as
    // ended and can be reset meanwhile.
    _state = States::CONSOLE_END_STATE;
    // The finger-motion alert may still be open, and the end is then announced only once the user
    // has closed it. If it is already closed, there is no current message and no closing to wait
    // for.
    if (_veltrin->measureEndingType() == PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING &&
        MessagePopUp::currentMessage()) {
        _awaitingPopUpClose = true;
        ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::CLOSE, this,
                                                     &VeltrinMobileConsole::onPopUpClosed);
        return;
    }
    announceEndOfMeasure();
}

void VeltrinMobileConsole::onPopUpClosed(const platform::Event&) {
    // Taken off at the first closing; otherwise any later pop-up would announce the end of this
    // measure again.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, this,
                                                    &VeltrinMobileConsole::onPopUpClosed);
    _awaitingPopUpClose = false;
    announceEndOfMeasure();
}

// Both ways here have already set CONSOLE_END_STATE, so listeners find the console ended when the
// event reaches them.
void VeltrinMobileConsole::announceEndOfMeasure() {
    dispatchBubbling(HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT);
}

// ---- Animated frame and bus notices -------------------------------------------------------------------

void VeltrinMobileConsole::startAnimatedFrame() {
    // Does nothing without a ring, which exists only when the settings enable it, or while the
    // ring is already turning, so that repeated starts register one listener.
    if (!_animatedFrame || _animating) return;
    _animating = true;
    platform::Runtime::current().stage().addEventListener(platform::Stage::ENTER_FRAME, this,
                                                          &VeltrinMobileConsole::onEnterFrame);
}

void VeltrinMobileConsole::stopAnimatedFrame() {
    // The end of a measure, a reset and the destructor all call this without knowing whether the
    // ring is turning.
    if (!_animating) return;
    _animating = false;
    platform::Runtime::current().stage().removeEventListener(platform::Stage::ENTER_FRAME, this,
                                                             &VeltrinMobileConsole::onEnterFrame);
}

void VeltrinMobileConsole::onEnterFrame(const platform::Event&) {
    // The ring cannot be null here: the listener is registered only when there is one.
    _animatedFrame->setRotation(_animatedFrame->rotation() + ANIMATED_FRAME_DEGREES_PER_FRAME);
}

// Only announces the switch on the application's dispatcher; the console does not operate the
// light itself.
void VeltrinMobileConsole::sendFlash(const std::string& type) {
    ApplicationEventDispatcher::dispatchEvent(ConsoleEvent(type));
}
