/*
 * Takes the console from configuration to a running measure through a chain of events. start sets
 * the configuration up, onConfigured creates the console, and onConsoleLoaded builds the engine,
 * attaches it and runs the console. Until that last step has finished, an uncaught error on the
 * stage goes to onFailure. Separately, runUnattended adds a frame listener that presses the start
 * button and closes pop-ups through ConsoleStartButton and Finger.
 */
#include "DesktopConsole.hpp"

#include "ConsoleStartButton.hpp"
#include "Finger.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/UncaughtErrorEvent.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/XmlDocument.hpp"

DesktopConsole::DesktopConsole(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root,
                               CameraSensorMaker makeSensor)
    : _stage(stage), _root(std::move(root)), _makeSensor(std::move(makeSensor)) {
    // The configuration refers to classes by name, so they have to be registered before start sets
    // it up.
    VeltrinMeasurementConditions::registerCreatableClass();
    VeltrinMobileConsole::registerCreatableClass();
}

DesktopConsole::~DesktopConsole() {
    // A console that failed to load was never shown.
    if (_console && _console->parent() == _root.get()) _root->removeChild(*_console);
}

std::shared_ptr<MessagePopUpView> DesktopConsole::drawPopUpsOn(const std::shared_ptr<platform::DisplayRoot>& root) {
    auto& library = platform::SkinLibrary::application();
    MessagePopUpSymbols::registerIn(library);
    auto view = std::make_shared<MessagePopUpView>(root, library);
    const auto settings = platform::XmlDocument::parse(MessagePopUpSymbols::defaultSettingsXml());
    view->setUp(platform::XmlList({settings->root()}));
    // The maker holds the view weakly: the caller's pointer alone decides how long it lives, and
    // once that is gone the maker returns null.
    AppConfig::setPopUpViewMaker([made = std::weak_ptr(view)](platform::Stage&) { return made.lock(); });
    return view;
}

void DesktopConsole::start() {
    // Both listeners are in place before setUp, so that an event or error raised during the call
    // itself is heard too.
    _stage.addEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this, &DesktopConsole::onUncaughtError);
    _stage.addEventListener(SensorAppConfig::SETUP_COMPLETED_EVENT.type(), this, &DesktopConsole::onConfigured);
    SensorAppConfig::setUp(&_stage, "Tembrel_config", "v1.4.1");
}

void DesktopConsole::onUncaughtError(const platform::Event& event) {
    // Removed before the callback, so that a second error cannot report another failure.
    _stage.removeEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this, &DesktopConsole::onUncaughtError);
    if (onFailure) onFailure(static_cast<const platform::UncaughtErrorEvent&>(event).text());
}

void DesktopConsole::onConfigured(const platform::Event&) {
    _stage.removeEventListener(SensorAppConfig::SETUP_COMPLETED_EVENT.type(), this, &DesktopConsole::onConfigured);
    const std::string className = SensorAppConfig::sensorConsoleClassName();
    std::shared_ptr<HealthSensorConsole> console =
        ClassRegistry::create<HealthSensorConsole, HealthSensorConsole::FilePaths>(
            className, {SensorAppConfig::sensorConsoleSkinFilePath(),
                        SensorAppConfig::sensorConsoleTranslationsFilePath(),
                        SensorAppConfig::sensorConsoleSettingsFilePath()});
    // Thrown with the error listener still in place, so a class name that nothing registered ends
    // in onFailure. _console is assigned only after this check and stays null until then.
    if (!console) throw platform::PlatformError("no console class is named " + className);
    _console = std::move(console);
    _console->addEventListener(HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT.type(), this,
                               &DesktopConsole::onConsoleLoaded);
    _console->addEventListener(HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type(),
                               [this](const platform::Event&) {
                                   if (onEndOfMeasure) onEndOfMeasure();
                               });
}

void DesktopConsole::onConsoleLoaded(const platform::Event&) {
    // The cast gives null when the configured conditions are of another class, and the engine is
    // then constructed with that null.
    auto conditions =
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions());
    // The sensor is made only now, when the console has loaded, so a console that fails earlier
    // never asks for a camera.
    _engine = std::make_shared<Veltrin>(_makeSensor(), _stage, SensorAppConfig::applicationSensorMode(), conditions);
    _console->attachHealthSensor(_engine);
    // On a stage 800 wide, a console 300 wide goes to x = 250, against the top edge. Its width is
    // read here because it has loaded by now.
    _console->moveTo(_stage.stageWidth() / 2 - _console->width() / 2, 0);
    // Beneath the pop-ups, which the pop-up view keeps on top of the root.
    _root->addChildAt(_console, 0);
    // The engine must be attached before this call. The error listener is removed only after it,
    // so a failure while starting still reaches onFailure.
    _console->run();
    _running = true;
    // From here on, an error belongs to the measure, which reports its own.
    _stage.removeEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this, &DesktopConsole::onUncaughtError);
}

// May be called before start: the frame handler copes with a console that does not exist yet, and
// with null pop-ups it only presses the start button.
void DesktopConsole::runUnattended(std::shared_ptr<const MessagePopUpView> popUps) {
    _popUps = std::move(popUps);
    _stage.addEventListener(platform::Stage::ENTER_FRAME, this, &DesktopConsole::onUnattendedFrame);
}

void DesktopConsole::onUnattendedFrame(const platform::Event&) {
    // Tried again on each frame until a press succeeds, then no more, so the run does not start a
    // second measure by itself.
    if (!_startPressed) _startPressed = ConsoleStartButton::press(_console.get(), *_root);
    const auto okButton = _popUps ? _popUps->okButton() : nullptr;
    if (!okButton || !Finger::canTouch(*okButton, *_root)) {
        // A pop-up that goes away or gets covered loses the time it has stood, and has to stand
        // the full wait again.
        _popUpShownSinceMs.reset();
        return;
    }
    const uint32_t nowMs = platform::Runtime::current().getTimer();
    if (!_popUpShownSinceMs) _popUpShownSinceMs = nowMs;
    // With a pop-up first seen at 10000 ms, frames return here until the clock reads 13000 or
    // more.
    if (nowMs - *_popUpShownSinceMs < POP_UP_READING_MS) return;
    // Cleared before the tap, so that the next pop-up starts a wait of its own.
    _popUpShownSinceMs.reset();
    // The last thing done: the close may end the measure, and the run with it.
    Finger::tap(*okButton, *_root);
}
