// The console with the measure tracing switched on: it waits for the service, never for ever.
#include "MeasureHarness.hpp"
#include "TracingServer.hpp"

#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace console_tests {
namespace {

using ::testing::ElementsAre;

// Nothing listens there: every request fails at once with a refused connection.
const std::string refusingService = "http://127.0.0.1:9";

// A console whose configuration switches the tracing on with the given service. The answers come
// from the HTTP worker thread, so the waits below give it real time as well as virtual time.
class ConsoleTracing : public ::testing::Test {
protected:
    ConsoleTracing() { VeltrinTracing::resetForTests(); }
    ~ConsoleTracing() override { VeltrinTracing::resetForTests(); }

    void runWith(const std::string& serviceUrl) {
        harness.package.edit("Tembrel_config.xml", "<enableSensorMeasureTracing>0<", "<enableSensorMeasureTracing>1<");
        harness.package.edit("Tembrel_config.xml", "<sensorTracingHttpService url=\"\"",
                             "<sensorTracingHttpService url=\"" + serviceUrl + "\"");
        harness.setUpConfiguration();
        VeltrinTracing::setUp(SensorAppConfig::sensorTracingHttpServiceUrl());
        harness.loadAndRun();
        harness.engine->setSmartMeasureMode(false);
        waitFor([this] { return harness.startOffered(); });
    }
    // Moves on in virtual and in real time until `done`, or about 10 s of real time.
    bool waitFor(const std::function<bool()>& done, uint64_t stepMs = 0) {
        for (int round = 0; round < 20000 && !done(); ++round) {
            if (stepMs) harness.advanceMs(stepMs);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            harness.settle();
        }
        return done();
    }
    bool waitForTheEnd(size_t ends) {
        return waitFor([&] { return harness.endsOfMeasure() == ends; }, 50);
    }
    std::vector<std::string> pathsAsked() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return paths;
    }

    tracing_tests::TracingServer server;
    MeasureHarness harness;
};

TEST_F(ConsoleTracing, AServiceThatCannotBeReachedHoldsNoMeasureBack) {
    runWith(refusingService);
    // The camera is authorised once the session request has failed.
    ASSERT_TRUE(harness.startOffered());
    EXPECT_EQ(harness.engine->state(), VeltrinStatesEnum::READY_STATE);
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_EQ(harness.mainTexts().back(), "Measure finished!");
}

TEST_F(ConsoleTracing, ReportsEachStepAndEndsOnceTheServiceHasAnswered) {
    server.answer(VeltrinTracing::NEW_SESSION_PATH, "veltrin_session_id=11&veltrin_measure_id=22&veltrin_trial_id=33");
    runWith(server.baseUrl());
    ASSERT_TRUE(harness.startOffered());
    EXPECT_EQ(VeltrinTracing::sessionID(), 11u);

    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(waitForTheEnd(1));
    // Finger detection, calibration, the start of the run and the result.
    EXPECT_THAT(pathsAsked(), ElementsAre(VeltrinTracing::NEW_SESSION_PATH, VeltrinTracing::UPDATE_TRIAL_PATH,
                                          VeltrinTracing::UPDATE_TRIAL_PATH, VeltrinTracing::UPDATE_TRIAL_PATH,
                                          VeltrinTracing::UPDATE_TRIAL_PATH));

    // After a valid measure the next one opens a new measure of the session before it starts.
    harness.console->resetConsole(true, true, true);
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(waitForTheEnd(2));
    EXPECT_EQ(pathsAsked().at(5), VeltrinTracing::NEW_MEASURE_PATH);
    EXPECT_EQ(harness.mainTexts().back(), "Measure finished!");
}

}  // namespace
}  // namespace console_tests
