// The sensor configuration set-up: the whole start-up configuration from the package files.
#include "SetUpHarness.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "framework/healthsensors/sensorconfig/AppSensorTypeEnum.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/sensorconfig/CoreAppNamesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfigError.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "platform/package/Package.hpp"
#include "platform/runtime/Stage.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace config_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string configFile = "Tembrel_config.xml";

// Adds the sensor half to the harness. The base constructor has already reset the general
// configuration and installed the package copies when this body runs, and on the way out the
// sensor configuration is reset before the base undoes its own work.
class SensorSetUp : public SetUpHarness {
public:
    explicit SensorSetUp(const std::string& language = "en") : SetUpHarness(language) {
        SensorAppConfig::resetForTests();
        // The configuration file gives the conditions class as text, so the class has to be
        // registered under its name before the set-up tries to create one.
        VeltrinMeasurementConditions::registerCreatableClass();
    }
    ~SensorSetUp() { SensorAppConfig::resetForTests(); }

    // Starting the set-up does not finish it: the remaining work happens on the virtual loop, so
    // results can be checked only after settling.
    void run() {
        SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
        settle();
    }
};

// Builds the full pop-up text expected for a sensor error. For id 6 it is the qualified class
// name, the label of 6, then "(error_id = 6): " and the detail, so tests can compare whole
// messages rather than fragments.
std::string sensorText(int id, const std::string& detail) {
    return "com.quarlix.framework.healthsensors.sensorconfig::SensorAppConfigError: " + ErrorManager::labelOf(id) +
           " (error_id = " + std::to_string(id) + "): " + detail;
}

TEST(SensorAppConfigSetUp, TheShippedPackageSetsEverythingUpOnAFrenchPhone) {
    SensorSetUp harness("fr");
    EXPECT_FALSE(SensorAppConfig::isSetUp());
    harness.run();

    // The general configuration announces its completion first, the sensor step second; the order
    // is part of the check.
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted", "SensorAppConfigSetupCompleted"));
    // The phone language "fr" selects the fr_FR files. The list is exact, so a repeated read or an
    // additional file would fail here. The console and guidelines files checked further down are
    // absent: the set-up stores their paths without loading them.
    EXPECT_THAT(harness.filesRead(),
                ElementsAre(configFile, "languages/MobileApps_fr_FR.xml", "languages/Tembrel_fr_FR.xml"));
    EXPECT_TRUE(harness.errorsShown().empty());
    EXPECT_EQ(AppConfig::applicationLocale(), AppLocaleEnum::fr_FR);
    EXPECT_EQ(AppConfig::applicationContext(), AppContextEnum::MOBILE);
    EXPECT_EQ(AppConfig::applicationPlateformOS(), AppPlateformOSEnum::LINUX);

    EXPECT_TRUE(SensorAppConfig::isSetUp());
    EXPECT_EQ(SensorAppConfig::applicationSensorMode(), SensorModesEnum::CAPTURE_MODE);
    EXPECT_EQ(SensorAppConfig::applicationSensorType(), AppSensorTypeEnum::WEBCAM);
    EXPECT_EQ(SensorAppConfig::sensorEngineName(), CoreAppNamesEnum::VELTRIN);
    EXPECT_FALSE(SensorAppConfig::isSensorMeasureTracingEnabled());
    // Tracing is off in the shipped file, and the URL getter then gives an empty text.
    EXPECT_EQ(SensorAppConfig::sensorTracingHttpServiceUrl(), "");
    EXPECT_EQ(SensorAppConfig::sensorEngineVersion(), "v1.5");
    EXPECT_EQ(SensorAppConfig::sensorConsoleVersion(), "v1.4");
    EXPECT_EQ(SensorAppConfig::sensorClassName(), "com.quarlix.healthsensors.veltrin.engine.Veltrin");
    EXPECT_EQ(SensorAppConfig::sensorConsoleClassName(),
              "com.quarlix.healthsensors.veltrin.gui.mobiles.console.VeltrinMobileConsole");
    EXPECT_EQ(SensorAppConfig::sensorMeasurementConditionsClassName(),
              VeltrinMeasurementConditions::QUALIFIED_CLASS_NAME);
    EXPECT_EQ(SensorAppConfig::sensorGuidelinesErrorClassName(),
              "com.quarlix.framework.gui.guidelines.GuidelinesError");
    // An empty skin path is accepted here because the context is MOBILE; the fault table below
    // shows that DESKTOP_RUNTIME demands one.
    EXPECT_EQ(SensorAppConfig::sensorConsoleSkinFilePath(), "");
    EXPECT_EQ(SensorAppConfig::sensorConsoleSettingsFilePath(), "VeltrinWatchLikeMobileConsole.xml");
    // The path is put together from the folder "languages/", the name "VeltrinMobileConsole" and
    // the locale in use, so the same configuration entry serves every language.
    EXPECT_EQ(SensorAppConfig::sensorConsoleTranslationsFilePath(), "languages/VeltrinMobileConsole_fr_FR.xml");
    EXPECT_EQ(SensorAppConfig::sensorGuidelinesTranslationsFilePath(), "languages/VeltrinMobileGuidelines_fr_FR.xml");
    EXPECT_EQ(SensorAppConfig::sensorGuidelinesSettingsFilePath(), "");

    // The getter returns a more general type; the cast succeeds only if the object created from
    // the configured class name really is a Veltrin record.
    const auto conditions =
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions());
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->memberID, 1);
    // A fresh record says "anonymous", so this name shows that the set-up filled the record in.
    EXPECT_EQ(conditions->userName, "MyFirstName");
    // The getter hands out the live record, not a copy: a value written through this pointer
    // appears in the configuration's own summary.
    conditions->webcamModel = "native camera";
    EXPECT_THAT(SensorAppConfig::toString(), HasSubstr("webcamModel: native camera\n"));
    EXPECT_TRUE(SensorAppConfig::toString().starts_with(
        "-------------- Sensor-based application configuration summary -----------\nisSetUp: true\n"));
}

TEST(SensorAppConfigSetUp, TheApplicationPackageItselfSetsUpOnThisMachine) {
    SensorSetUp harness;
    // Replaces the root the fixture installed, so this run reads the shipped files directly. The
    // fixture's destructor still restores the original root, as it remembers that independently of
    // the current value.
    platform::Package::setRoot(harness.package.shippedRoot());
    harness.run();
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted", "SensorAppConfigSetupCompleted"));
    EXPECT_EQ(AppConfig::applicationLocale(), AppLocaleEnum::en_EN);
    EXPECT_EQ(AppConfig::applicationContext(), AppContextEnum::MOBILE);
    EXPECT_EQ(AppConfig::applicationPlateformOS(), AppPlateformOSEnum::LINUX);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions()));
}

TEST(SensorAppConfigSetUp, AnotherListenerOfTheFirstEventDoesNotKeepTheSensorStepFromRunning) {
    SensorSetUp harness;
    // Added before the set-up starts, so this listener is already present when the first
    // completion event is sent. The sensor step must run whether or not it is the only one waiting
    // for that event.
    harness.runtime.stage().addEventListener(AppConfig::SETUP_COMPLETED_EVENT.type(), [](const platform::Event&) {});
    harness.run();
    EXPECT_TRUE(SensorAppConfig::isSetUp());
}

TEST(SensorAppConfigSetUp, GettersRefuseUntilTheSensorStepHasEnded) {
    SensorSetUp harness;
    // The loop is deliberately not run yet, which leaves the set-up started but unfinished.
    SensorAppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", "v1.4.1", true);
    try {
        SensorAppConfig::sensorMeasurementConditions();
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "conditions before set-up";
    } catch (const SensorAppConfigError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
        EXPECT_THAT(error.message(), HasSubstr("SensorAppConfig must be setup first using SensorAppConfig.setUp()"));
    }
    EXPECT_THROW(SensorAppConfig::toString(), SensorAppConfigError);
    harness.settle();
    // A second set-up is refused at once by the general configuration, not by the sensor step.
    // That is why the handler takes the common error type and the test looks for the general class
    // name in the text.
    try {
        SensorAppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", "v1.4.1", true);
        FAIL() << "a second set-up";
    } catch (const ErrorManager& error) {
        EXPECT_THAT(error.message(), HasSubstr("AppConfigError"));
        EXPECT_THAT(error.message(), HasSubstr("AppConfig can only be setup once"));
    }
    // The refused call must not announce anything again: each event still appears once.
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted", "SensorAppConfigSetupCompleted"));
}

// One way of spoiling the shipped configuration. The edits are pairs of old and new text applied
// in order, and the id and detail describe the single error that must result.
struct Mutation {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    int errorId;
    const char* detail;
};

TEST(SensorAppConfigSetUp, EachFaultOfTheSensorSectionEndsTheSetUpWithItsError) {
    // Rows with two faults fix the order of the checks. An unknown mode together with an empty
    // guidelines name reports the guidelines, so resources are checked before the mode. Tracing in
    // PLAY_MODE reports the mode conflict although the shipped URL is empty too, so that check
    // precedes the one for the URL.
    const Mutation mutations[] = {
        {"sensor section in lower case", {{"<sensorConfig id=\"Veltrin\">", "<sensorConfig id=\"veltrin\">"}}, 0,
         "Undefined 'sensorConfig' item in application configuration file"},
        {"another sensor type", {{"<sensorType>WEBCAM</sensorType>", "<sensorType>OXIMETER</sensorType>"}}, 6,
         "Incompatible sensor type in application configuration file!"},
        {"unknown conditions class",
         {{"engine.measuredata.VeltrinMeasurementConditions<", "engine.measuredata.Unknown<"}},
         1,
         "Unknown measurement conditions class in application configuration file: "
         "com.quarlix.healthsensors.veltrin.engine.measuredata.Unknown"},
        {"no console settings path",
         {{"filepath=\"VeltrinWatchLikeMobileConsole.xml\"", "filepath=\"\""}},
         0,
         "Undefined 'sensorConsoleSettings filepath' item in application configuration file"},
        {"no console translations folder", {{"filename=\"VeltrinMobileConsole\" filedir=\"languages/\"",
                                             "filename=\"VeltrinMobileConsole\" filedir=\"\""}},
         0, "Undefined 'sensorConsoleTranslations' item in application configuration file"},
        {"no guideline translations name", {{"filename=\"VeltrinMobileGuidelines\"", "filename=\"\""}}, 0,
         "Undefined 'sensorGuidelinesTranslations' item in application configuration file"},
        {"unknown mode, after the resource checks",
         {{"<sensorMode>CAPTURE_MODE</sensorMode>", "<sensorMode>LIVE</sensorMode>"},
          {"filename=\"VeltrinMobileGuidelines\"", "filename=\"\""}},
         0, "Undefined 'sensorGuidelinesTranslations' item in application configuration file"},
        {"unknown mode", {{"<sensorMode>CAPTURE_MODE</sensorMode>", "<sensorMode>LIVE</sensorMode>"}}, 0,
         "Undefined 'sensorMode' item in application configuration file"},
        {"tracing in play mode",
         {{"<sensorMode>CAPTURE_MODE</sensorMode>", "<sensorMode>PLAY_MODE</sensorMode>"},
          {"<enableSensorMeasureTracing>0<", "<enableSensorMeasureTracing>1<"}},
         1, "Sensor measure tracing is not applicable in PLAY_MODE."},
        {"tracing without a URL", {{"<enableSensorMeasureTracing>0<", "<enableSensorMeasureTracing>2<"}}, 0,
         "Undefined 'sensorTracingHttpService url' item in application configuration file"},
        {"no console skin outside the phone", {{"<context>MOBILE</context>", "<context>DESKTOP_RUNTIME</context>"}}, 0,
         "Undefined 'sensorConsoleSkin filepath' item in application configuration file"},
    };
    for (const auto& mutation : mutations) {
        // A new harness for each row gives fresh file copies and reset configurations; without the
        // reset, the second row would be refused because set-up is allowed only once.
        SensorSetUp harness;
        // Technical texts, rather than the standard ones of production, name each fault.
        AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
        for (const auto& [from, to] : mutation.edits) harness.package.edit(configFile, from, to);
        harness.run();
        // Exactly one pop-up is expected, so the set-up must stop at the first fault instead of
        // reporting several.
        EXPECT_THAT(harness.errorsShown(), ElementsAre(sensorText(mutation.errorId, mutation.detail))) << mutation.name;
        // The faults lie in the sensor step, so the general configuration still completes and only
        // the second event is missing.
        EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted")) << mutation.name;
        EXPECT_FALSE(SensorAppConfig::isSetUp()) << mutation.name;
    }
}

TEST(SensorAppConfigSetUp, TheTracingSwitchReadsTheTextAsAnUnsignedNumber) {
    // The number is held in 32 bits and any non-zero value switches tracing on. "-1" wraps to
    // 4294967295 and counts as on, while 4294967296 is 2 to the power 32 and wraps to 0. "0x1" is
    // read as hexadecimal, "0.5" loses its fraction and becomes 0, and text that is no number,
    // such as "true", also gives 0.
    const std::pair<const char*, bool> cases[] = {{"1", true},    {"2", true},   {"-1", true}, {"0x1", true},
                                                  {"0", false},   {"", false},   {"0.5", false},
                                                  {"true", false}, {"4294967296", false}};
    for (const auto& [text, on] : cases) {
        SensorSetUp harness;
        harness.package.edit(configFile, "<enableSensorMeasureTracing>0<",
                             std::string("<enableSensorMeasureTracing>") + text + "<");
        // Tracing without a URL is an error, so the cases that switch it on need one for the
        // set-up to complete.
        harness.package.edit(configFile, "<sensorTracingHttpService url=\"\"/>",
                             "<sensorTracingHttpService url=\"https://tracing.example/\"/>");
        // Written in lower case to show that mode names are matched regardless of case. A
        // recording mode also avoids the conflict between tracing and PLAY_MODE.
        harness.package.edit(configFile, "<sensorMode>CAPTURE_MODE<", "<sensorMode>record_mode<");
        harness.run();
        ASSERT_TRUE(SensorAppConfig::isSetUp()) << text;
        EXPECT_EQ(SensorAppConfig::isSensorMeasureTracingEnabled(), on) << text;
        // The configured URL is reported only while tracing is on; with "0" the getter gives an
        // empty text even though the file holds an address.
        EXPECT_EQ(SensorAppConfig::sensorTracingHttpServiceUrl(), on ? "https://tracing.example/" : "") << text;
        EXPECT_EQ(SensorAppConfig::applicationSensorMode(), SensorModesEnum::RECORD_MODE) << text;
    }
}

TEST(SensorAppConfigSetUp, OnlyTheVeltrinSectionIsRead) {
    SensorSetUp harness;
    // The added section stands before the Veltrin one and has a sensor type the set-up would
    // reject. Taking the first section, or checking them all, would therefore fail; only selection
    // by id succeeds.
    harness.package.edit(configFile, "<sensorConfig id=\"Veltrin\">",
                         "<sensorConfig id=\"Dorvane\"><sensorType>OXIMETER</sensorType></sensorConfig>"
                         "<sensorConfig id=\"Veltrin\">");
    harness.run();
    EXPECT_TRUE(SensorAppConfig::isSetUp());
}

// A registered name alone is not enough to create an object: the base type and the argument type
// requested must match those given on registration. A mismatch yields a null pointer rather than
// an exception, so callers have to test the result.
TEST(ClassRegistryLookUp, CreatesOnlyWithTheBaseAndArgumentsItWasAddedWith) {
    struct Shape {
        virtual ~Shape() = default;
        virtual int sides() const = 0;
    };
    struct Polygon : Shape {
        explicit Polygon(int count) : count(count) {}
        int sides() const override { return count; }
        int count;
    };
    struct PolygonArguments {
        int sides;
    };
    const std::string name = "com.quarlix.sample.Polygon";
    // The creator receives the arguments at each creation, so one registration can build polygons
    // with different side counts.
    ClassRegistry::add<Shape, PolygonArguments>(
        name, [](const PolygonArguments& arguments) { return std::make_unique<Polygon>(arguments.sides); });
    EXPECT_TRUE(ClassRegistry::has(name));
    EXPECT_EQ(ClassRegistry::create<Shape>(name, PolygonArguments{5})->sides(), 5);
    // The name is known, but it was registered with an argument type and none is passed here.
    EXPECT_EQ(ClassRegistry::create<Shape>(name), nullptr);
    EXPECT_EQ(ClassRegistry::create<Shape>("com.quarlix.sample.Circle", PolygonArguments{0}), nullptr);
    // The registry is static and outlives the test, so the sample entry is taken out again.
    ClassRegistry::remove(name);
    EXPECT_FALSE(ClassRegistry::has(name));
}

TEST(SensorConfigEnums, NamesAndCodesFollowEachEnumerationsCaseRule) {
    EXPECT_EQ(CoreAppNamesEnum::getId("Veltrin"), CoreAppNamesEnum::VELTRIN);
    // Core application names are matched with exact case, and -1 reports that nothing was found;
    // the mode and sensor type lookups below ignore case.
    EXPECT_EQ(CoreAppNamesEnum::getId("veltrin"), -1);
    EXPECT_EQ(SensorModesEnum::getId("Play_Mode"), SensorModesEnum::PLAY_MODE);
    EXPECT_EQ(AppSensorTypeEnum::getId("webcam"), AppSensorTypeEnum::WEBCAM);
    EXPECT_EQ(AppSensorTypeEnum::toString(4), "UNKNOWN SENSOR TYPE ID!");
    EXPECT_EQ(SensorModesEnum::toString(0), "UNKNOWN MODE ID!");
    EXPECT_EQ(CoreAppNamesEnum::toString(3), "UNKNOWN CORE APPLICATION ID!");
    EXPECT_EQ(CoreAppNamesEnum::toString(CoreAppNamesEnum::DORVANE), "Dorvane");
}

}  // namespace
}  // namespace config_tests
