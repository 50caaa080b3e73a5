// The console in the play mode: a recorded measure replayed on screen.
#include "MeasureHarness.hpp"

#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace console_tests {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using States = HealthSensorConsoleStatesEnum;
using Engine = VeltrinStatesEnum;

// Fixture that records a measure to a file, then attaches a second engine in play mode to the
// console. The recording needs no console, so each test starts with the console already running on
// a finished record.
class ConsoleReplay : public ::testing::Test {
protected:
    void SetUp() override {
        harness.setUpConfiguration();
        // The record has to exist before the play engine is built, because its path is the answer
        // scripted for the open dialog.
        recordAMeasure();
        dialogs.scriptOpenAnswer(recordFile);
        harness.console = harness.makeConsole();
        harness.settle();
        // The play engine gets null where the recorder gets a camera sensor and measurement
        // conditions: its samples come from the file.
        harness.engine = std::make_shared<Veltrin>(nullptr, harness.runtime.stage(), SensorModesEnum::PLAY_MODE,
                                                   nullptr, VeltrinContext{});
        harness.console->attachHealthSensor(harness.engine);
        harness.root->addChild(harness.console);
        harness.console->run();
    }

    // Runs a whole measure on a separate engine that lives only for this call. Smart mode is
    // turned off, and the save answer is scripted before the measure starts.
    void recordAMeasure() {
        Veltrin recorder(std::make_shared<MobileCameraSensor>(), harness.runtime.stage(), SensorModesEnum::RECORD_MODE,
                         std::make_shared<VeltrinMeasurementConditions>(), VeltrinContext{});
        dialogs.scriptSaveAnswer(recordFile);
        recorder.setSmartMeasureMode(false);
        recorder.connectCamera();
        recorder.authorizeCamera();
        recorder.startMeasure(30, 10);
        // Failure ends the loop too, otherwise a recording that never reaches its end would spin
        // forever. The file check below then tells whether a record was written.
        while (recorder.state() != Engine::END_MEASURE_STATE && recorder.state() != Engine::FAILURE_STATE)
            harness.advanceMs(50);
        harness.settle();
        ASSERT_TRUE(std::filesystem::exists(recordFile));
    }

    MeasureHarness harness;
    platform::ScriptedFileDialogs dialogs;
    testing_support::TempDir folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path recordFile = folder.path() / "measure.bin";
};

TEST_F(ConsoleReplay, PlaysTheRecordToItsEndAndAgainAfterAReset) {
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure(40000)) << ::testing::PrintToString(harness.errorsShown());
    EXPECT_THAT(harness.mainTexts(), Contains("Measure duration : 29s left (maximum)"));
    EXPECT_EQ(harness.mainTexts().back(), "Measure finished!");
    // A replay wants no torch.
    EXPECT_THAT(harness.flashNotices(), ::testing::ElementsAre("ConsoleSwitchFlashOff"));

    // The open dialog was answered once, in SetUp, and no second answer is scripted for the second
    // replay.
    harness.console->resetConsole(true, true, true);
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure(40000));
    // The count runs over the whole test: one end before the reset and one after it.
    EXPECT_EQ(harness.endsOfMeasure(), 2u);
    EXPECT_TRUE(harness.errorsShown().empty());
}

// The engine cannot be stopped in a replay: the start waits until it can replay again.
TEST_F(ConsoleReplay, AResetDuringTheReplayOffersTheNextOneOnceTheEngineCanReplay) {
    // Stops well inside the replay; the assertion on the engine's state guards that precondition.
    harness.advanceMs(5000);
    ASSERT_EQ(harness.engine->state(), Engine::PLAY_MEASURE_STATE);
    harness.console->resetConsole(true, true, true);
    EXPECT_TRUE(harness.errorsShown().empty());
    // The console is ready at once while the engine still plays, so the start stays withheld
    // behind the loading text.
    EXPECT_EQ(harness.console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    harness.advanceMs(1000);
    EXPECT_FALSE(harness.startOffered());
    EXPECT_EQ(harness.mainTexts().back(), "Loading measure data...");

    // Steps by 50 up to 40000, at most 800 steps, so an engine stuck in play fails the next
    // assertion instead of hanging the test.
    for (int waited = 0; waited < 40000 && harness.engine->state() == Engine::PLAY_MEASURE_STATE; waited += 50)
        harness.advanceMs(50);
    ASSERT_EQ(harness.engine->state(), Engine::END_MEASURE_STATE);
    harness.advanceMs(1000);
    // The abandoned replay reached its end in the engine, yet the console must not report it as an
    // end of measure.
    EXPECT_EQ(harness.endsOfMeasure(), 0u);
    EXPECT_EQ(harness.mainTexts().back(), "Click on start button to run measure.");
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure(40000)) << ::testing::PrintToString(harness.errorsShown());
    EXPECT_EQ(harness.mainTexts().back(), "Measure finished!");
}

}  // namespace
}  // namespace console_tests
