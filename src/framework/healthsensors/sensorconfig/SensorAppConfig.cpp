/*
 * Builds the sensor part of the application configuration in one process-wide State and hands it
 * out through static getters. setUp() starts AppConfig's own setup and listens on the stage for
 * its completion event. sensorStep() then reads the Veltrin section, creates the measurement
 * conditions, takes values and paths from the file or the page parameters, checks them and raises
 * the setUp flag. The getters other than isSetUp() throw until that flag is up, so callers wait
 * for SETUP_COMPLETED_EVENT on the same stage or ask isSetUp() first.
 */
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/healthsensors/sensorconfig/AppSensorTypeEnum.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/sensorconfig/CoreAppNamesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfigError.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "framework/measurementconditions/MeasurementConditions.hpp"
#include "framework/toolbox/enum/AgeGroupsEnum.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

#include <cmath>
#include <optional>

namespace {

// Everything that setUp() and sensorStep() gather. The defaults double as the reset value, since
// resetForTests() assigns a fresh State. The stage is a plain pointer that is not owned here, so
// it must stay alive while the step waits for its event.
struct State {
    platform::Stage* stage = nullptr;
    // Holds a value only while the step waits for AppConfig; the id is needed to remove the
    // listener again.
    std::optional<uint64_t> stepListener;
    // -1 is no member of the enum, so it marks a value not yet set; the same holds for sensorType.
    int engineName = -1;
    int sensorType = -1;
    std::string engineVersion = "Vx.x";
    std::string consoleVersion = "Vx.x";
    int sensorMode = SensorModesEnum::CAPTURE_MODE;
    bool tracingEnabled = false;
    std::string tracingUrl;
    std::string sensorClassName;
    std::string conditionsClassName;
    std::string consoleClassName;
    std::string guidelinesClassName;
    std::string guidelinesErrorClassName;
    std::string guidelinesEventsClassName;
    std::string consoleSkinFilePath;
    std::string consoleSettingsFilePath;
    std::string consoleTranslationsFilePath;
    std::string guidelinesSkinFilePath;
    std::string guidelinesSettingsFilePath;
    std::string guidelinesTranslationsFilePath;
    std::shared_ptr<MeasurementConditions> conditions;
    // Raised only after sensorStep() has passed all its checks; setUpState() tests it for the
    // getters.
    bool setUp = false;
};

State& state() {
    static State instance;
    return instance;
}

// The gate for the getters: it gives out the state only once the flag is up, so a first setup
// never exposes half-read values. sensorStep() uses state() directly because it runs before the
// flag is raised.
const State& setUpState() {
    if (!state().setUp)
        throw SensorAppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                   "SensorAppConfig must be setup first using SensorAppConfig.setUp()");
    return state();
}

// Builds the error without throwing it, so the throw stays visible at the place of the check. For
// "sensorMode" the message reads: Undefined 'sensorMode' item in application configuration file.
SensorAppConfigError undefinedItem(const std::string& item) {
    return SensorAppConfigError(ErrorManager::MISSING_PARAMETER,
                                "Undefined '" + item + "' item in application configuration file");
}

// A number read from the file, truncated to an unsigned 32-bit integer as the switch reads it: a text
// that is not a number counts as 0.
uint32_t asUnsigned(const std::string& text) {
    const auto number = platform::readNumber(text);
    // Infinity and NaN must be turned away here, because the integer cast below is undefined for
    // them.
    if (!number || !std::isfinite(*number)) return 0;
    // Drops the fraction and wraps modulo 2^32: 3.9 gives 3 and 4294967297 gives 1. The step
    // through int64_t lets negative numbers wrap too, so -1 gives 4294967295; a direct cast of a
    // negative double to an unsigned type would be undefined.
    return static_cast<uint32_t>(static_cast<int64_t>(std::fmod(std::trunc(*number), 4294967296.0)));
}

// Adds no separator after filedir, so the attribute must bring its own. With filedir "lang/",
// filename "console" and a locale text "xx" the result is "lang/console_xx.xml".
std::string translationsPath(const platform::XmlList& resource) {
    return resource.attribute("filedir") + resource.attribute("filename") + "_" +
           AppLocaleEnum::toString(AppConfig::applicationLocale()) + ".xml";
}

// Loaded from a web server, the hosting page's parameters give the values and the base URLs of the files.
void readFromPageParameters(State& current, const platform::XmlList& consoleSkin,
                            const platform::XmlList& consoleSettings, const platform::XmlList& consoleTranslations,
                            const platform::XmlList& guidelinesSkin, const platform::XmlList& guidelinesTranslations) {
    // Without a default, nullopt is passed on, and AppConfig decides what an absent parameter then
    // means.
    auto page = [](const std::string& name, const std::optional<std::string>& defaultValue = std::nullopt) {
        return AppConfig::getPageParameterValue(name, defaultValue);
    };
    // The file's sensorMode is not read on this path, so the mode checks at the end of
    // sensorStep() concern local runs.
    current.sensorMode = SensorModesEnum::CAPTURE_MODE;
    // Any number whose converted value is not zero turns tracing on. A text such as "true" is not
    // a number, so it counts as 0 and leaves tracing off.
    current.tracingEnabled = asUnsigned(page("sensorMeasureTracingEnabled")) != 0;
    current.conditions->memberID = static_cast<int>(asUnsigned(page("memberId", "1")));
    current.conditions->userName = page("userName", "ANONYMOUS");
    current.conditions->gender = GendersEnum::getId(page("gender"));
    current.conditions->ageGroup = AgeGroupsEnum::getId(page("ageGroup"));
    // Read only with tracing on, the one case in which sensorStep() insists on a URL.
    if (current.tracingEnabled) current.tracingUrl = page("urlHealthServiceTracing");

    // Goes between a base URL and a file name for the settings and translations. The skins do
    // without it: their names are appended straight to urlSkins.
    const std::string healthServices = "?format=xml&filename=healthservices/";
    // Refuses an empty filename and adds " filename" to the item, so the error tells which
    // attribute of which resource is lacking.
    auto required = [](const platform::XmlList& element, const std::string& name) {
        auto fileName = element.attribute("filename");
        if (fileName.empty()) throw undefinedItem(name + " filename");
        return fileName;
    };
    // Each name is checked before its base URL is read, in the order of the resources.
    const auto consoleSkinName = required(consoleSkin, "sensorConsoleSkin");
    // Replaces the filepath that sensorStep() stored from the file; the console settings and the
    // guidelines skin are replaced in the same way.
    current.consoleSkinFilePath = page("urlSkins") + consoleSkinName;
    const auto consoleSettingsName = required(consoleSettings, "sensorConsoleSettings");
    current.consoleSettingsFilePath = page("urlSettings") + healthServices + consoleSettingsName;
    const auto consoleTranslationsName = required(consoleTranslations, "sensorConsoleTranslations");
    current.consoleTranslationsFilePath = page("urlTranslations") + healthServices + consoleTranslationsName;
    const auto guidelinesSkinName = required(guidelinesSkin, "sensorGuidelinesSkin");
    current.guidelinesSkinFilePath = page("urlSkins") + guidelinesSkinName;
    const auto guidelinesTranslationsName = required(guidelinesTranslations, "sensorGuidelinesTranslations");
    current.guidelinesTranslationsFilePath = page("urlTranslations") + healthServices + guidelinesTranslationsName;
}

// Runs when AppConfig reports completion. Values go into the shared state as they are read, so a
// throw midway leaves the earlier assignments in place; on a first setup the getters still refuse,
// because the flag is raised only at the end.
void sensorStep() {
    auto& current = state();
    // Removed before anything can throw, so a further completion event does not run the step
    // again. Clearing the id lets a later setUp() add a new listener.
    current.stage->removeEventListener(AppConfig::SETUP_COMPLETED_EVENT.type(), *current.stepListener);
    current.stepListener.reset();

    // The engine is fixed: its name serves as the id of the sensorConfig element to look for, so a
    // section under another id is not used.
    current.engineName = CoreAppNamesEnum::VELTRIN;
    const auto section = AppConfig::appConfigXml().children("sensorConfig").withAttribute(
        "id", CoreAppNamesEnum::toString(CoreAppNamesEnum::VELTRIN));
    if (section.empty()) throw undefinedItem("sensorConfig");
    // Reads the text of one child of the section. It holds the section by reference, so it must
    // not outlive this function.
    auto item = [&section](const char* name) { return section.children(name).text(); };

    // The one type accepted. The check compares the file's text without regard to case, and a text
    // that names no type gives -1 and is refused as well.
    current.sensorType = AppSensorTypeEnum::WEBCAM;
    if (AppSensorTypeEnum::getId(item("sensorType")) != AppSensorTypeEnum::WEBCAM)
        throw SensorAppConfigError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                                   "Incompatible sensor type in application configuration file!");

    // These texts are stored as found, with no check for emptiness. Of the class names, only the
    // conditions class is put to use in this step.
    current.engineVersion = item("sensorEngineVersionNumber");
    current.consoleVersion = item("sensorConsoleVersionNumber");
    current.sensorClassName = item("sensorClassName");
    current.conditionsClassName = item("sensorMeasurementConditionsClassName");
    current.consoleClassName = item("sensorConsoleClassName");
    current.guidelinesClassName = item("sensorGuidelinesClassName");
    current.guidelinesErrorClassName = item("sensorGuidelinesErrorClassName");
    current.guidelinesEventsClassName = item("sensorGuidelinesEventsClassName");

    // create() gives nullptr for a name that was not added and also for a class added with another
    // base or other arguments, so both end in the error below. This must come before the two
    // branches further down, which write the user's data into the conditions.
    current.conditions = ClassRegistry::create<MeasurementConditions>(current.conditionsClassName);
    if (!current.conditions)
        throw SensorAppConfigError(ErrorManager::INVALID_PARAMETER,
                                   "Unknown measurement conditions class in application configuration file: " +
                                       current.conditionsClassName);

    const auto resources = section.children("sensorResources");
    const auto consoleSkin = resources.children("sensorConsoleSkin");
    const auto consoleSettings = resources.children("sensorConsoleSettings");
    const auto consoleTranslations = resources.children("sensorConsoleTranslations");
    const auto guidelinesSkin = resources.children("sensorGuidelinesSkin");
    const auto guidelinesTranslations = resources.children("sensorGuidelinesTranslations");
    // Read for either kind of domain: the local branch checks these paths, the page branch
    // overwrites them with URLs.
    current.consoleSkinFilePath = consoleSkin.attribute("filepath");
    current.consoleSettingsFilePath = consoleSettings.attribute("filepath");
    current.guidelinesSkinFilePath = guidelinesSkin.attribute("filepath");

    if (AppConfig::applicationDomainType() == AppDomainTypeEnum::LOCAL) {
        current.sensorMode = SensorModesEnum::getId(item("sensorMode"));
        current.tracingEnabled = asUnsigned(item("enableSensorMeasureTracing")) != 0;
        // A local run takes no user from page parameters, so a fixed member stands in. Gender and
        // age group are not touched here and keep what the conditions class gave them.
        current.conditions->memberID = 1;
        current.conditions->userName = "MyFirstName";
        if (current.tracingEnabled)
            current.tracingUrl =
                section.children("sensorServices").children("sensorTracingHttpService").attribute("url");

        // On mobile the two skin paths may be empty; the settings and translations are required in
        // every context.
        const bool mobile = AppConfig::applicationContext() == AppContextEnum::MOBILE;
        if (!mobile && current.consoleSkinFilePath.empty()) throw undefinedItem("sensorConsoleSkin filepath");
        if (current.consoleSettingsFilePath.empty()) throw undefinedItem("sensorConsoleSettings filepath");
        if (consoleTranslations.attribute("filedir").empty() || consoleTranslations.attribute("filename").empty())
            throw undefinedItem("sensorConsoleTranslations");
        if (!mobile && current.guidelinesSkinFilePath.empty()) throw undefinedItem("sensorGuidelinesSkin filepath");
        if (guidelinesTranslations.attribute("filedir").empty() || guidelinesTranslations.attribute("filename").empty())
            throw undefinedItem("sensorGuidelinesTranslations");
        // Built only after filedir and filename are known to be filled, since empty ones would
        // still give a path that looks usable, such as "_xx.xml".
        current.consoleTranslationsFilePath = translationsPath(consoleTranslations);
        current.guidelinesTranslationsFilePath = translationsPath(guidelinesTranslations);
    } else {
        readFromPageParameters(current, consoleSkin, consoleSettings, consoleTranslations, guidelinesSkin,
                               guidelinesTranslations);
    }

    // Catches a local sensorMode text that getId() could not match; the page branch sets
    // CAPTURE_MODE itself.
    if (current.sensorMode == -1) throw undefinedItem("sensorMode");
    // Comes before the URL check, so a replay with tracing on and no URL is reported as a mode
    // conflict and not as a missing item.
    if (current.tracingEnabled && current.sensorMode == SensorModesEnum::PLAY_MODE)
        throw SensorAppConfigError(ErrorManager::INVALID_PARAMETER,
                                   "Sensor measure tracing is not applicable in PLAY_MODE.");
    // An empty URL is refused only with tracing on; without tracing nothing here requires one.
    if (current.tracingEnabled && current.tracingUrl.empty()) throw undefinedItem("sensorTracingHttpService url");

    // The flag must be up before the event and the trace line: a listener may call the getters at
    // once, and toString() throws while the flag is down.
    current.setUp = true;
    current.stage->dispatchEvent(SensorAppConfig::SETUP_COMPLETED_EVENT);
    platform::Trace::line(SensorAppConfig::toString());
}

}  // namespace

// Marks the end of the sensor step, whereas AppConfig::SETUP_COMPLETED_EVENT marks the moment at
// which that step starts.
const platform::Event SensorAppConfig::SETUP_COMPLETED_EVENT("SensorAppConfigSetupCompleted", true);

// Starts the setup; the sensor values are ready only when the step has run. The listener is added
// after AppConfig::setUp() returns, so the step depends on the completion event arriving later
// than that call. A repeated call while the step is still waiting keeps the one listener, so the
// step is not queued twice.
void SensorAppConfig::setUp(platform::Stage* stage, const std::string& configFileName,
                            const std::string& applicationVersion, bool noPopUpStage) {
    AppConfig::setUp(stage, configFileName, applicationVersion, noPopUpStage);
    auto& current = state();
    current.stage = stage;
    // The step is chained on its own listener: another listener of the event must not keep it from
    // running.
    if (!current.stepListener)
        current.stepListener = stage->addEventListener(AppConfig::SETUP_COMPLETED_EVENT.type(),
                                                       [](const platform::Event&) { sensorStep(); });
}

// Can be asked at any moment, since it reads the flag directly; the getters below go through the
// gate and throw a SensorAppConfigError before setup is complete.
bool SensorAppConfig::isSetUp() { return state().setUp; }
bool SensorAppConfig::isSensorMeasureTracingEnabled() { return setUpState().tracingEnabled; }
// Like the other getters that return a reference, this one points into the shared state, so a
// reset or a further setup changes the text behind it. Copy the text to keep it.
const std::string& SensorAppConfig::sensorTracingHttpServiceUrl() { return setUpState().tracingUrl; }
int SensorAppConfig::applicationSensorMode() { return setUpState().sensorMode; }
int SensorAppConfig::applicationSensorType() { return setUpState().sensorType; }
int SensorAppConfig::sensorEngineName() { return setUpState().engineName; }
const std::string& SensorAppConfig::sensorEngineVersion() { return setUpState().engineVersion; }
const std::string& SensorAppConfig::sensorConsoleVersion() { return setUpState().consoleVersion; }
const std::string& SensorAppConfig::sensorClassName() { return setUpState().sensorClassName; }
const std::string& SensorAppConfig::sensorMeasurementConditionsClassName() { return setUpState().conditionsClassName; }
const std::string& SensorAppConfig::sensorConsoleClassName() { return setUpState().consoleClassName; }
const std::string& SensorAppConfig::sensorConsoleSkinFilePath() { return setUpState().consoleSkinFilePath; }
const std::string& SensorAppConfig::sensorConsoleSettingsFilePath() { return setUpState().consoleSettingsFilePath; }
const std::string& SensorAppConfig::sensorConsoleTranslationsFilePath() {
    return setUpState().consoleTranslationsFilePath;
}
const std::string& SensorAppConfig::sensorGuidelinesClassName() { return setUpState().guidelinesClassName; }
const std::string& SensorAppConfig::sensorGuidelinesErrorClassName() { return setUpState().guidelinesErrorClassName; }
const std::string& SensorAppConfig::sensorGuidelinesEventsClassName() {
    return setUpState().guidelinesEventsClassName;
}
const std::string& SensorAppConfig::sensorGuidelinesSkinFilePath() { return setUpState().guidelinesSkinFilePath; }
const std::string& SensorAppConfig::sensorGuidelinesSettingsFilePath() {
    return setUpState().guidelinesSettingsFilePath;
}
const std::string& SensorAppConfig::sensorGuidelinesTranslationsFilePath() {
    return setUpState().guidelinesTranslationsFilePath;
}
// Shares the one conditions object that the step created: a change made through this pointer is
// seen by every other holder and by toString().
std::shared_ptr<MeasurementConditions> SensorAppConfig::sensorMeasurementConditions() {
    return setUpState().conditions;
}

// Passes the gate first, so it throws before setup is complete and its isSetUp line can only read
// "true". The gate also makes the conditions pointer usable at the end of the chain, because the
// step refuses a null one before it raises the flag.
std::string SensorAppConfig::toString() {
    const auto& current = setUpState();
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    return "-------------- Sensor-based application configuration summary -----------\n"
           "isSetUp: " + flag(current.setUp) + "\n" +
           "isSensorMeasureTracingEnabled: " + flag(current.tracingEnabled) + "\n" +
           "sensorTracingHttpServiceUrl: " + current.tracingUrl + "\n" +
           "applicationSensorMode: " + SensorModesEnum::toString(current.sensorMode) + "\n" +
           "applicationSensorType: " + AppSensorTypeEnum::toString(current.sensorType) + "\n" +
           "sensorEngineName: " + CoreAppNamesEnum::toString(current.engineName) + "\n" +
           "sensorEngineVersion: " + current.engineVersion + "\n" +
           "sensorConsoleVersion: " + current.consoleVersion + "\n" +
           "sensorClassName: " + current.sensorClassName + "\n" +
           "sensorMeasurementConditionsClassName: " + current.conditionsClassName + "\n" +
           "sensorConsoleClassName: " + current.consoleClassName + "\n" +
           "sensorConsoleSkinFilePath: " + current.consoleSkinFilePath + "\n" +
           "sensorConsoleSettingsFilePath: " + current.consoleSettingsFilePath + "\n" +
           "sensorConsoleTranslationsFilePath: " + current.consoleTranslationsFilePath + "\n" +
           "sensorGuidelinesClassName: " + current.guidelinesClassName + "\n" +
           "sensorGuidelinesErrorClassName: " + current.guidelinesErrorClassName + "\n" +
           "sensorGuidelinesEventsClassName: " + current.guidelinesEventsClassName + "\n" +
           "sensorGuidelinesSkinFilePath: " + current.guidelinesSkinFilePath + "\n" +
           "sensorGuidelinesSettingsFilePath: " + current.guidelinesSettingsFilePath + "\n" +
           "sensorGuidelinesTranslationsFilePath: " + current.guidelinesTranslationsFilePath + "\n" +
           "sensorMeasurementConditions: " + current.conditions->toString();
}

// Puts the sensor state and AppConfig back to their starting values, so that one test does not see
// the setup of another.
void SensorAppConfig::resetForTests() {
    // The listener has to go before the state is replaced, because its id is lost with the old
    // state. Left in place, it would run sensorStep() on a later event, against a state with
    // neither stage nor listener id. The stage must still be alive here if the step is waiting.
    if (state().stage && state().stepListener)
        state().stage->removeEventListener(AppConfig::SETUP_COMPLETED_EVENT.type(), *state().stepListener);
    // Also lets go of the conditions object; callers that hold their own shared pointer to it keep
    // it alive.
    state() = State();
    AppConfig::resetForTests();
}
