/*
 * Puts the process-wide settings into a known state for one configuration run and records what the
 * run does. Trace lines and stage events are appended to the harness's own lists, from which the
 * accessors answer.
 */
#include "SetUpHarness.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/trace/Trace.hpp"

namespace config_tests {

namespace {
const std::string readingPrefix = "FileLoader: reading ";
}

SetUpHarness::SetUpHarness(const std::string& language) {
    AppConfig::resetForTests();
    platform::SystemInformation::setOverrides({.systemLanguage = language});
    platform::Trace::setSink([this](const std::string& line) { _traceLines.push_back(line); });
    for (const char* type : {"AppConfigSetupCompleted", "SensorAppConfigSetupCompleted"})
        runtime.stage().addEventListener(
            type, [this](const platform::Event& event) { _stageEvents.push_back(event.type()); });
}

SetUpHarness::~SetUpHarness() {
    // The sink is global and holds a pointer to this harness, so it must go before the list it
    // writes to is destroyed.
    platform::Trace::setSink({});
    platform::SystemInformation::clearOverrides();
    AppConfig::resetForTests();
}

std::vector<std::string> SetUpHarness::filesRead() const {
    std::vector<std::string> files;
    // The trace line "FileLoader: reading Tembrel_config.xml" yields "Tembrel_config.xml"; lines
    // with another beginning are skipped.
    for (const auto& line : _traceLines)
        if (line.starts_with(readingPrefix)) files.push_back(line.substr(readingPrefix.size()));
    return files;
}

}  // namespace config_tests
