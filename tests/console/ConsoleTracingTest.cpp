// The console with the measure tracing switched on: it waits for the service, never for ever.
#include "MeasureHarness.hpp"

#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace console_tests {
namespace {

// Nothing listens there: every request fails at once with a refused connection.
const std::string refusingService = "http://127.0.0.1:9";

TEST(ConsoleTracing, AServiceThatCannotBeReachedHoldsNoMeasureBack) {
    VeltrinTracing::resetForTests();
    MeasureHarness harness;
    harness.package.edit("Tembrel_config.xml", "<enableSensorMeasureTracing>0<", "<enableSensorMeasureTracing>1<");
    harness.package.edit("Tembrel_config.xml", "<sensorTracingHttpService url=\"\"",
                         "<sensorTracingHttpService url=\"" + refusingService + "\"");
    harness.setUpConfiguration();
    VeltrinTracing::setUp(SensorAppConfig::sensorTracingHttpServiceUrl());
    harness.loadAndRun();
    // The camera is authorised once the session request has failed, which comes from the HTTP worker.
    for (int waited = 0; waited < 200 && !harness.startOffered(); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        harness.settle();
    }
    ASSERT_TRUE(harness.startOffered());
    EXPECT_EQ(harness.engine->state(), VeltrinStatesEnum::READY_STATE);

    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_EQ(harness.mainTexts().back(), "Measure finished!");
    VeltrinTracing::resetForTests();
}

}  // namespace
}  // namespace console_tests
