/*
 * Loads a console's translations, then its settings, and checks its state before each command.
 * Each load is started by the one before it: the constructor requests the translations, their
 * completion requests the settings, and that completion calls setUp. A concrete console then
 * builds the display members that the button and reset methods dereference, so those methods must
 * not run before it has done so. The state number decides which commands are accepted, and a
 * refused one throws before changing anything. Starting and resetting share resetDisplay, which
 * clears the graphs, boxes and messages.
 */
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleError.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/parameterbox/ParameterBox.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/toolbox/communication/fileloader/FileLoader.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/xml/TextUtils.hpp"

using States = HealthSensorConsoleStatesEnum;

// Throws on the first check that fails, before any file is requested. An empty skin name is
// accepted except under a web server.
HealthSensorConsole::HealthSensorConsole(const std::string& consoleVersion, const std::string& consoleSkinFileName,
                                         const std::string& consoleTranslationsFileName,
                                         const std::string& consoleSettingsFileName)
    : _SENSOR_CONSOLE_VERSION(consoleVersion) {
    if (SensorAppConfig::sensorConsoleVersion() != _SENSOR_CONSOLE_VERSION)
        throw HealthSensorConsoleError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                                       "Incompatible sensor console version number in application configuration file!");
    if (consoleSkinFileName.empty() && AppConfig::applicationDomainType() == AppDomainTypeEnum::WEB_SERVER)
        throw HealthSensorConsoleError(ErrorManager::MISSING_PARAMETER, "Console skin filename is missing!");
    if (consoleTranslationsFileName.empty())
        throw HealthSensorConsoleError(ErrorManager::MISSING_PARAMETER, "Console translations filename is missing!");
    if (consoleSettingsFileName.empty())
        throw HealthSensorConsoleError(ErrorManager::MISSING_PARAMETER, "Console settings filename is missing!");

    _consoleTranslationsFileName = consoleTranslationsFileName;
    _consoleSettingsFileName = consoleSettingsFileName;
    _state = States::INIT_STATE;

    // Only the translations are requested here. The loader is kept as a member because the
    // completion handler reads the file data from it.
    _consoleTranslationsFileLoader = std::make_unique<FileLoader>(_consoleTranslationsFileName, loadsOverHttp());
    _consoleTranslationsFileLoader->addEventListener(FileLoader::FILE_LOADING_COMPLETED_EVENT.type(), this,
                                                     &HealthSensorConsole::onTranslationsLoaded);
}

// Defined here because the header only forward-declares FileLoader, and destroying a unique_ptr
// needs the complete type.
HealthSensorConsole::~HealthSensorConsole() = default;

bool HealthSensorConsole::loadsOverHttp() {
    // A program served by a web server names its console files by URL; on the phone they are packaged.
    return AppConfig::applicationDomainType() == AppDomainTypeEnum::WEB_SERVER;
}

platform::XmlDocument HealthSensorConsole::parseLoaded(const FileLoader& loader, const std::string& fileName) {
    std::string reason;
    auto document = platform::XmlDocument::parse(loader.getFileData(), &reason);
    if (!document)
        throw HealthSensorConsoleError(ErrorManager::INVALID_PARAMETER,
                                       fileName + " is not a valid XML document: " + reason);
    // The dereferenced document is an lvalue, so the move has to be explicit to hand it over
    // without a copy.
    return std::move(*document);
}

// Starts the second load only after the translations have parsed. If parsing throws, the settings
// are never requested and setUp is not reached.
void HealthSensorConsole::onTranslationsLoaded(const platform::Event&) {
    _consoleTranslationsXml = parseLoaded(*_consoleTranslationsFileLoader, _consoleTranslationsFileName);
    _consoleSettingFileLoader = std::make_unique<FileLoader>(_consoleSettingsFileName, loadsOverHttp());
    _consoleSettingFileLoader->addEventListener(FileLoader::FILE_LOADING_COMPLETED_EVENT.type(), this,
                                                &HealthSensorConsole::onSettingsLoaded);
}

void HealthSensorConsole::onSettingsLoaded(const platform::Event&) {
    _consoleSettingsXml = parseLoaded(*_consoleSettingFileLoader, _consoleSettingsFileName);
    // A virtual call made from a loading handler, not from the constructor, so it reaches the
    // concrete console's override.
    setUp();
}

platform::XmlElement HealthSensorConsole::consoleTranslationsXml() const {
    return _consoleTranslationsXml ? _consoleTranslationsXml->root() : platform::XmlElement();
}

platform::XmlElement HealthSensorConsole::consoleSettingsXml() const {
    return _consoleSettingsXml ? _consoleSettingsXml->root() : platform::XmlElement();
}

// An override has to call this base part to get the position read and the translations checked. It
// leaves _state alone, so moving on from INIT_STATE is up to the override.
void HealthSensorConsole::setUp() {
    // Starts from the defaults, 500 and 188, which stay in force when there is no settings
    // document.
    _consoleSettings = HealthSensorConsoleSettings();
    if (_consoleSettingsXml) {
        const platform::XmlList console = consoleSettingsXml().children("console");
        const std::string x = console.attribute("xpos");
        const std::string y = console.attribute("ypos");
        // An empty attribute counts as missing. One coordinate alone is not enough.
        if (x.empty() || y.empty())
            throw HealthSensorConsoleError(ErrorManager::MISSING_PARAMETER,
                                           "Missing attribute in healthSensorConsoleSettingsXml");
        const auto posX = platform::readNumber(x);
        const auto posY = platform::readNumber(y);
        // Both numbers are checked before either is stored, so a bad ypos cannot leave a new xpos
        // beside the default ypos.
        if (!posX || !posY)
            throw HealthSensorConsoleError(ErrorManager::INVALID_PARAMETER,
                                           "Invalid format number in healthSensorConsoleSettingsXml");
        // Stored as unsigned 32-bit values: negative positions wrap, absurd ones are held at the ends.
        _consoleSettings.consolePosX = static_cast<uint32_t>(platform::truncatedToInt32(*posX));
        // For example, "12.9" is stored as 12 and "-3" as 4294967293; casting back to a signed
        // 32-bit integer recovers -3.
        _consoleSettings.consolePosY = static_cast<uint32_t>(platform::truncatedToInt32(*posY));
    }
    if (!_consoleTranslationsXml)
        throw HealthSensorConsoleError(ErrorManager::INVALID_PARAMETER, "consoleTranslationsXml cannot be null");
}

// Neither stores the sensor nor changes the state; both are left to the override. The state is
// checked first, so a null sensor in the wrong state is reported as an unauthorized command.
void HealthSensorConsole::attachHealthSensor(const std::shared_ptr<IPulseSensor>& sensor) {
    if (_state != States::CONSOLE_LOADED_STATE) throw HealthSensorConsoleError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    if (!sensor) throw HealthSensorConsoleError(ErrorManager::MISSING_PARAMETER, "healthSensor is missing");
}

// Only a gate for the override: nothing is started here and the state stays as it was.
void HealthSensorConsole::run(bool) {
    if (_state != States::SENSOR_ENGINE_ATTACHED_STATE)
        throw HealthSensorConsoleError(ErrorManager::COMMAND_NOT_AUTHORIZED);
}

void HealthSensorConsole::activateConsoleButtons() {
    _startStopButtonActive->setVisible(true);
    _startStopButtonInactive->setVisible(false);
    _startStopButtonActive->addEventListener(platform::PointerEvent::POINTER_UP, this,
                                             &HealthSensorConsole::onStartButtonReleased);
}

void HealthSensorConsole::inactivateConsoleButtons() {
    // The event type and handler must match those given in activateConsoleButtons for the listener
    // to be found.
    _startStopButtonActive->removeEventListener(platform::PointerEvent::POINTER_UP, this,
                                                &HealthSensorConsole::onStartButtonReleased);
    _startStopButtonActive->setVisible(false);
    _startStopButtonInactive->setVisible(true);
}

// Goes through the virtual startMeasure, so a concrete console's override also runs when the user
// releases the button.
void HealthSensorConsole::onStartButtonReleased(const platform::Event&) { startMeasure(); }

void HealthSensorConsole::startMeasure() {
    // CONSOLE_END_STATE is refused: after a finished measure, resetConsole must first bring the
    // console to CONSOLE_READY_FOR_NEXT_RUN_STATE.
    if (_state != States::CONSOLE_RUNNING_STATE && _state != States::CONSOLE_READY_FOR_NEXT_RUN_STATE)
        throw HealthSensorConsoleError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    resetDisplay(true, true, true);
    inactivateConsoleButtons();
    _state = States::CONSOLE_RUNNING_STATE;
}

void HealthSensorConsole::resetConsole(bool clearGraph, bool clearParameterBox, bool clearMessages) {
    if (_state != States::CONSOLE_RUNNING_STATE && _state != States::CONSOLE_END_STATE &&
        _state != States::CONSOLE_READY_FOR_NEXT_RUN_STATE)
        throw HealthSensorConsoleError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    resetDisplay(clearGraph, clearParameterBox, clearMessages);
    // Replaces the list rather than emptying it, so a reference taken earlier from
    // currentWarnings() does not follow to the new list and must not be kept across a reset.
    _warningMessages = std::make_shared<WarningList>();
    // Set before the button is activated and the event is sent, so a listener that calls
    // startMeasure at once finds a state that allows it.
    _state = States::CONSOLE_READY_FOR_NEXT_RUN_STATE;
    // When the engine cannot start, the buttons keep their present look, but the event below is
    // still sent.
    if (canStartMeasure()) activateConsoleButtons();
    dispatchBubbling(HealthSensorConsoleEvents::CONSOLE_READY_FOR_NEXT_RUN_EVENT);
}

void HealthSensorConsole::resetDisplay(bool clearGraph, bool clearParameterBox, bool clearMessages) {
    const auto clearGraphAndBox = [&](const std::shared_ptr<SignalGraph>& graph,
                                      const std::shared_ptr<ParameterBox>& box) {
        // A graph without a time reference is left untouched, and a null graph or box is skipped,
        // which covers a screen without a bottom pair.
        if (clearGraph && graph && graph->timeReference()) graph->clearPlot();
        if (clearParameterBox && box) box->init();
    };
    clearGraphAndBox(_graphScreen->topSignalGraph(), _graphScreen->topHealthParameterBox());
    clearGraphAndBox(_graphScreen->bottomSignalGraph(), _graphScreen->bottomHealthParameterBox());
    if (clearMessages) {
        // The box is emptied first, so the instruction added below is not wiped. With no
        // instruction to give, it stays empty.
        _messageQueueBox->init();
        // Asking for a start that the engine would refuse helps no one.
        const std::string instructions = canStartMeasure() ? "startingAgainInstructions" : startHeldBackInstructions();
        if (!instructions.empty()) _messageQueueBox->addMessage(instructions, true, true);
    }
}
