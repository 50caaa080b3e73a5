// What the console refuses in each of its states before a measure.
#include "MeasureHarness.hpp"

#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleError.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace console_tests {
namespace {

using States = HealthSensorConsoleStatesEnum;

int refusalOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const HealthSensorConsoleError& error) {
        return error.errorID();
    }
    return -1;
}

TEST(ConsoleStates, EachOperationIsRefusedOutsideItsStates) {
    MeasureHarness harness;
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    const std::shared_ptr<IPulseSensor> noSensor;

    // Loading.
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(noSensor); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    harness.settle();

    // Loaded.
    ASSERT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(noSensor); }), ErrorManager::MISSING_PARAMETER);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(console->state(), States::CONSOLE_LOADED_STATE);

    // Engine attached.
    auto engine = std::make_shared<Veltrin>(
        std::make_shared<MobileCameraSensor>(), harness.runtime.stage(), SensorAppConfig::applicationSensorMode(),
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions()));
    console->attachHealthSensor(engine);
    ASSERT_EQ(console->state(), States::SENSOR_ENGINE_ATTACHED_STATE);
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(engine); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);

    // Running.
    console->run();
    ASSERT_EQ(console->state(), States::CONSOLE_RUNNING_STATE);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(engine); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), -1);
    EXPECT_EQ(console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), -1);
}

TEST(ConsoleStates, AResetStartsANewWarningListAndLeavesTheOldOneToItsReaders) {
    MeasureHarness harness;
    harness.loadAndRun();
    const auto before = harness.console->warningMessages();
    harness.console->resetConsole();
    EXPECT_NE(harness.console->warningMessages(), before);
    EXPECT_TRUE(harness.console->warningMessages()->empty());
}

}  // namespace
}  // namespace console_tests
