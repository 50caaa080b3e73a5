/*
 * Installs the process-wide state a console needs and takes it away again, while recording trace
 * lines and console events. A test calls setUpConfiguration first, then makeConsole, then settle
 * to let the loading run. The trace lines serve as the record of files read: those up to the end
 * of the configuration are skipped and the rest filtered by prefix.
 */
#include "ConsoleHarness.hpp"
#include "TestSkin.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/trace/Trace.hpp"

#include <gtest/gtest.h>

namespace console_tests {

namespace {
const std::string readingPrefix = "FileLoader: reading ";
}

ConsoleHarness::ConsoleHarness() {
    SensorAppConfig::resetForTests();
    platform::SystemInformation::setOverrides({.systemLanguage = "en"});
    platform::Trace::setSink([this](const std::string& line) { _traceLines.push_back(line); });
    VeltrinMeasurementConditions::registerCreatableClass();
    registerTestSkin(platform::SkinLibrary::application());
}

// The sink writes to a member of this object, so it must be cleared before the members go.
ConsoleHarness::~ConsoleHarness() {
    platform::SkinLibrary::application().clear();
    platform::Trace::setSink({});
    platform::SystemInformation::clearOverrides();
    SensorAppConfig::resetForTests();
}

void ConsoleHarness::setUpConfiguration() {
    SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    settle();
    // A failed assertion leaves this function only; the test itself goes on.
    ASSERT_TRUE(SensorAppConfig::isSetUp()) << ::testing::PrintToString(errorsShown());
    // The technical texts, which tell the errors apart, rather than the users' standard ones.
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
    // Marks where the console's own lines begin: with 5 lines traced so far, consoleFilesRead
    // starts at index 5.
    _configurationTraceLines = _traceLines.size();
}

std::shared_ptr<VeltrinMobileConsole> ConsoleHarness::makeConsole() {
    auto console = std::make_shared<VeltrinMobileConsole>(SensorAppConfig::sensorConsoleSkinFilePath(),
                                                          SensorAppConfig::sensorConsoleTranslationsFilePath(),
                                                          SensorAppConfig::sensorConsoleSettingsFilePath());
    // Listening after the constructor misses nothing, as loading waits for the loop. The listeners
    // refer to the harness, so the console must not send events after the harness is gone.
    for (const platform::Event* event : {&HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT,
                                         &HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT,
                                         &HealthSensorConsoleEvents::CONSOLE_READY_FOR_NEXT_RUN_EVENT})
        console->addEventListener(event->type(),
                                  [this](const platform::Event& sent) { _consoleEvents.push_back(sent.type()); });
    return console;
}

// "FileLoader: reading languages/a.xml" gives "languages/a.xml"; lines with another beginning are
// passed over.
std::vector<std::string> ConsoleHarness::consoleFilesRead() const {
    std::vector<std::string> files;
    for (size_t i = _configurationTraceLines; i < _traceLines.size(); ++i)
        if (_traceLines[i].starts_with(readingPrefix)) files.push_back(_traceLines[i].substr(readingPrefix.size()));
    return files;
}

}  // namespace console_tests
