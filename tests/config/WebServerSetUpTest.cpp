// The set-up of a program loaded from a web server: page parameters and files over HTTP.
#include "SetUpHarness.hpp"
#include "communication/LocalHttpServer.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppConfigError.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppDeviceTypeEnum.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "framework/measurementconditions/MeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/SystemInformation.hpp"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace config_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Serves the harness's settings and translation files over HTTP and sets the program up from page
// parameters that point back at that server. A test calls loadWith() with a query, then runs the
// runtime until stage events or shown errors tell how the set-up ended. The paths served are
// collected in `requested` in the order they were asked for.
class WebServerSetUp : public ::testing::Test {
protected:
    WebServerSetUp() {
        // The configuration is static state, so it is cleared here and again in the destructor;
        // otherwise one test's set-up would still stand in the next.
        SensorAppConfig::resetForTests();
        VeltrinMeasurementConditions::registerCreatableClass();
        // The skin file names are filled in before any request, because the handlers read the
        // package when a request comes. The first test then finds "ConsoleSkin" at the end of the
        // skin's path.
        harness.package.edit("Tembrel_config.xml", "<sensorConsoleSkin filename=\"\"",
                             "<sensorConsoleSkin filename=\"ConsoleSkin\"");
        harness.package.edit("Tembrel_config.xml", "<sensorGuidelinesSkin filename=\"\"",
                             "<sensorGuidelinesSkin filename=\"GuidelinesSkin\"");
        serve("/settings/Tembrel_config", "Tembrel_config.xml");
        serve("/translations/Tembrel", "languages/Tembrel_fr_FR.xml");
        server.start();
    }
    ~WebServerSetUp() override { SensorAppConfig::resetForTests(); }

    void serve(const std::string& path, const std::string& file) {
        // The path and file name are captured by value, since the references passed to serve() may
        // be gone by the time a request arrives.
        server.onPost(path, [this, path, file](const httplib::Request&, httplib::Response& response) {
            requested.push_back(path);
            response.set_content(harness.package.read(file), "text/xml");
        });
    }

    // The trailing slash matters: file names are appended directly, so base("skins") +
    // "ConsoleSkin" ends in "/skins/ConsoleSkin".
    std::string base(const std::string& folder) const { return server.url("/" + folder + "/"); }

    void loadWith(const std::string& query) {
        // The overrides must be in place before setUp(), which reads the page parameters from the
        // load URL at once. The system language is "en", so a locale of fr_FR can come only from
        // the query.
        platform::SystemInformation::setOverrides(
            {.loadUrl = server.url("/Tembrel.swf?") + query, .systemLanguage = "en"});
        SensorAppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", "v1.4.1", true);
    }

    // The sensor parameters stand last, from sensorMeasureTracingEnabled on, because the last test
    // cuts the query at that name.
    std::string fullQuery() const {
        return "environment=development&locale=fr_FR&urlSettings=" + base("settings") +
               "&urlTranslations=" + base("translations") + "&urlSkins=" + base("skins") +
               "&sensorMeasureTracingEnabled=0&memberId=42&userName=Ann&gender=F&ageGroup=19-35";
    }

    SetUpHarness harness;
    LocalHttpServer server;
    std::vector<std::string> requested;
};

TEST_F(WebServerSetUp, TheFilesComeFromTheBaseUrlsOfThePageParameters) {
    loadWith(fullQuery());
    EXPECT_EQ(AppConfig::applicationDomainType(), AppDomainTypeEnum::WEB_SERVER);
    // Two stage events mean that both steps are through, the application's and then the sensor's.
    // If they do not come, the errors shown are printed.
    ASSERT_TRUE(runUntil(harness.runtime, [this] { return harness.stageEvents().size() == 2; }))
        << ::testing::PrintToString(harness.errorsShown());
    EXPECT_THAT(requested, ElementsAre("/settings/Tembrel_config", "/translations/Tembrel"));
    EXPECT_EQ(AppConfig::applicationEnv(), AppEnvEnum::DEVELOPMENT);
    EXPECT_EQ(AppConfig::applicationLocale(), AppLocaleEnum::fr_FR);
    EXPECT_EQ(AppConfig::applicationContext(), AppContextEnum::BROWSER_PLUGIN);
    EXPECT_EQ(AppConfig::applicationDeviceType(), AppDeviceTypeEnum::LARGE_SCREEN);
    EXPECT_EQ(AppConfig::appTranslationsXml().attribute("id"), "Tembrel_fr_FR");

    EXPECT_EQ(SensorAppConfig::applicationSensorMode(), SensorModesEnum::CAPTURE_MODE);
    EXPECT_EQ(SensorAppConfig::sensorConsoleSkinFilePath(), base("skins") + "ConsoleSkin");
    // Unlike the skin, whose name is appended to its base as a path, the settings and translations
    // are addressed by a `filename` in the query.
    EXPECT_EQ(SensorAppConfig::sensorConsoleSettingsFilePath(),
              base("settings") + "?format=xml&filename=healthservices/VeltrinWatchLikeMobileConsole");
    EXPECT_EQ(SensorAppConfig::sensorGuidelinesTranslationsFilePath(),
              base("translations") + "?format=xml&filename=healthservices/VeltrinMobileGuidelines");
    const auto conditions = SensorAppConfig::sensorMeasurementConditions();
    EXPECT_EQ(conditions->memberID, 42);
    EXPECT_EQ(conditions->userName, "Ann");
    EXPECT_EQ(conditions->gender, 1);
    EXPECT_EQ(conditions->ageGroup, 2);
}

TEST_F(WebServerSetUp, TheEnvironmentAndTheLocaleMustBeGivenAndKnown) {
    // Each query gets past the checks before the one it is meant to fail: with environment and
    // locale both valid, the missing urlSettings is reported. "fr_fr" shows that case counts, and
    // "%zz" is no percent escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"locale=fr_FR", "Undefined 'environment' page parameter"},
        {"environment=nightly&locale=fr_FR", "Unknown 'environment' page parameter: nightly"},
        {"environment=production&locale=fr_fr", "Unknown 'locale' page parameter: fr_fr"},
        {"environment=production&locale=fr_FR", "Undefined 'urlSettings' page parameter"},
        {"environment=production&locale=%zz", "The page parameters cannot be read: "},
    };
    for (const auto& [query, text] : cases) {
        SensorAppConfig::resetForTests();
        try {
            loadWith(query);
            FAIL() << query << " was accepted";
        } catch (const AppConfigError& error) {
            EXPECT_THAT(error.message(), HasSubstr(text)) << query;
        }
    }
    // The condition is never true, so the runtime runs to its limit and a request started by
    // mistake would have time to show up.
    runUntil(harness.runtime, [] { return false; }, 50);
    EXPECT_TRUE(requested.empty());
}

TEST_F(WebServerSetUp, TheSensorStepNeedsItsPageParameters) {
    const std::string query = fullQuery();
    // The cut removes tracing, memberId and userName, and gender and ageGroup are put back. The
    // application's own parameters remain, so its step completes and the sensor step fails on the
    // first one it misses.
    loadWith(query.substr(0, query.find("&sensorMeasureTracingEnabled")) + "&gender=F&ageGroup=19-35");
    ASSERT_TRUE(runUntil(harness.runtime, [this] { return !harness.errorsShown().empty(); }));
    EXPECT_THAT(harness.errorsShown().back(), HasSubstr("Undefined 'sensorMeasureTracingEnabled' page parameter"));
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted"));
}

}  // namespace
}  // namespace config_tests
