/*
 * Gives the tracing tests an application of their own: a private copy of the package, a test
 * server whose address goes into its configuration, and a runtime driven by hand. The constructor
 * resets the process-wide state and points the package root at the copy. configure() then edits
 * the copy and sets up the sensor configuration from it, and waitFor() drives the runtime while
 * requests come in. The destructor puts the global settings back for the next test.
 */
#include "TracingHarness.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "platform/package/Package.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/trace/Trace.hpp"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tracing_tests {

namespace {
void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // ASSERT leaves only this function: the test is marked as failed and the text stays as it was.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}
}  // namespace

TracingHarness::TracingHarness() : _previousRoot(platform::Package::root()) {
    AppConfig::resetForTests();
    SensorAppConfig::resetForTests();
    VeltrinTracing::resetForTests();
    VeltrinMeasurementConditions::registerCreatableClass();
    // A copy, so that configure() can rewrite a file without changing the package other tests
    // read.
    std::filesystem::copy(_previousRoot, package.path(), std::filesystem::copy_options::recursive);
    platform::Package::setRoot(package.path());
    platform::Trace::setSink([this](const std::string& line) {
        // rfind from position 0 is a prefix test; other trace lines are dropped.
        if (line.rfind("error: ", 0) == 0) errorTraces.push_back(line);
    });
}

TracingHarness::~TracingHarness() {
    VeltrinTracing::resetForTests();
    SensorAppConfig::resetForTests();
    AppConfig::resetForTests();
    HttpClient::setTimeoutMs(30000);
    platform::SystemInformation::clearOverrides();
    // The sink holds a pointer to this harness, so it must not outlive it.
    platform::Trace::setSink({});
    platform::Package::setRoot(_previousRoot);
}

void TracingHarness::configure(bool tracingEnabled, const std::string& url, const std::string& language) {
    const auto file = package.path() / "Tembrel_config.xml";
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    std::string text = content.str();
    replaceOnce(text, "<enableSensorMeasureTracing>0<", std::string("<enableSensorMeasureTracing>") +
                                                            (tracingEnabled ? "1" : "0") + "<");
    replaceOnce(text, "<sensorTracingHttpService url=\"\"",
                "<sensorTracingHttpService url=\"" + (url.empty() ? server.baseUrl() : url) + "\"");
    std::ofstream(file, std::ios::trunc) << text;

    platform::SystemInformation::setOverrides({.systemLanguage = language});
    SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    runtime.runUntilIdle();
    ASSERT_TRUE(SensorAppConfig::isSetUp()) << ::testing::PrintToString(popUps.shownBodies());
    // The technical texts of the errors, rather than the standard ones of the shipped environment.
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
    // Drops what the set-up itself showed, so that a test sees only its own pop-ups.
    popUps.clear();
}

void TracingHarness::waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        runtime.runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more run handles what was queued since the last one, also after a timeout.
    runtime.runUntilIdle();
}

std::vector<TracingServer::Request> TracingHarness::waitForRequests(size_t count) {
    // After ten seconds the list may still hold fewer than count requests, so callers must check
    // its size.
    waitFor([&] { return server.requests().size() >= count; });
    return server.requests();
}

}  // namespace tracing_tests
