// What the console refuses in each of its states before a measure.
#include "MeasureHarness.hpp"

#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleError.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace console_tests {
namespace {

using States = HealthSensorConsoleStatesEnum;

// Turns a refusal into a number a test can compare: the error's ID when the operation throws a
// HealthSensorConsoleError, -1 when it returns normally. An exception of another type is not
// caught here and fails the calling test.
int refusalOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const HealthSensorConsoleError& error) {
        return error.errorID();
    }
    return -1;
}

// One console is walked through its states in order, so each block relies on the transition made
// at the end of the block before it. Reordering the blocks changes what is being tested.
TEST(ConsoleStates, EachOperationIsRefusedOutsideItsStates) {
    MeasureHarness harness;
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    // The null sensor shows which check comes first. While loading, it is refused with
    // COMMAND_NOT_AUTHORIZED for the state; once loaded, the same call gets as far as the argument
    // and gives MISSING_PARAMETER.
    const std::shared_ptr<IPulseSensor> noSensor;

    // Loading.
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(noSensor); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    // Loading finishes here and not in makeConsole(), which is why the three refusals above have
    // to be checked before this call.
    harness.settle();

    // Loaded.
    ASSERT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(noSensor); }), ErrorManager::MISSING_PARAMETER);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    // A refused command must leave the state as it was, otherwise the attachment below would not
    // be accepted.
    EXPECT_EQ(console->state(), States::CONSOLE_LOADED_STATE);

    // Engine attached.
    auto engine = std::make_shared<Veltrin>(
        std::make_shared<MobileCameraSensor>(), harness.runtime.stage(), SensorAppConfig::applicationSensorMode(),
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions()));
    // Called without refusalOf, so that an unexpected refusal ends the test with the exception
    // itself.
    console->attachHealthSensor(engine);
    ASSERT_EQ(console->state(), States::SENSOR_ENGINE_ATTACHED_STATE);
    // The engine is valid and was accepted a moment ago, so this refusal can only come from the
    // state: a second attachment is not allowed, even of the same engine.
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(engine); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);

    // Running.
    console->run();
    // The state is read with no settle() in between: run() has to change it before it returns.
    ASSERT_EQ(console->state(), States::CONSOLE_RUNNING_STATE);
    EXPECT_EQ(refusalOf([&] { console->run(); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    EXPECT_EQ(refusalOf([&] { console->attachHealthSensor(engine); }), ErrorManager::COMMAND_NOT_AUTHORIZED);
    // Here -1 is the wanted answer, meaning that the reset was accepted. A running console can be
    // reset without waiting for a measure to end.
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), -1);
    EXPECT_EQ(console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    // Resetting twice in a row is allowed, since the state reached by the first reset accepts
    // another one.
    EXPECT_EQ(refusalOf([&] { console->resetConsole(); }), -1);
}

// A pulse sensor of another kind than the camera engine.
class OtherPulseSensor final : public IPulseSensor {
public:
    // The answers are fixed because the test needs no more than a non-null IPulseSensor that is
    // not a Veltrin.
    std::string applicationVersion() const override { return "v0"; }
    int mode() const override { return 1; }
    int state() const override { return 1; }
    bool smartMeasureMode() const override { return false; }
    int measureStatus() const override { return 0; }
    int measureEndingType() const override { return 0; }
    PulseMeasureResult pulseMeasureResult() const override { return PulseMeasureResult(); }
    double fcr() const override { return 0; }
    double currentFCR() const override { return 0; }
    double meanFCR() const override { return 0; }
    uint32_t measureRunDuration() const override { return 0; }
    uint32_t currentMeasureDuration() const override { return 0; }
    uint32_t currentMeasureRunDuration() const override { return 0; }
    uint32_t actualMeasureDuration() const override { return 0; }
    int32_t KVR() const override { return -1; }
    int32_t KVRmean() const override { return -1; }
    std::shared_ptr<const PulseSignalSample> currentPulseSignalSample() const override { return nullptr; }
    double PCR() const override { return 0; }
    double PSQ() const override { return 0; }
    double PSA() const override { return 0; }
    double PSM() const override { return 0; }
    void startMeasure(uint32_t, uint32_t) override {}
    void stopMeasure() override {}
    void reset() override {}
    void setSmartMeasureMode(bool) override {}
    void playMeasure() override {}
};

TEST(ConsoleStates, OnlyTheCameraEngineIsAccepted) {
    MeasureHarness harness;
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    harness.settle();
    // The sensor is not null and the console is loaded, so its kind is the one thing left to
    // refuse. The expected error is a VeltrinError, not the console error that refusalOf reads,
    // hence EXPECT_THROW.
    EXPECT_THROW(console->attachHealthSensor(std::make_shared<OtherPulseSensor>()), VeltrinError);
    EXPECT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
}

TEST(ConsoleStates, AResetStartsANewWarningListAndLeavesTheOldOneToItsReaders) {
    MeasureHarness harness;
    harness.loadAndRun();
    // Keeps hold of the list itself. The comparison after the reset is between pointers, not
    // contents, so it tells two lists apart even when both are empty.
    const auto before = harness.console->warningMessages();
    harness.console->resetConsole();
    EXPECT_NE(harness.console->warningMessages(), before);
    EXPECT_TRUE(harness.console->warningMessages()->empty());
}

}  // namespace
}  // namespace console_tests
