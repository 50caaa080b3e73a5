// Whole measures on screen: the console drives the engine over a synthetic fingertip on the virtual
// clock, from the start button to "consoleEndOfMeasure", as the measure screen hosts it.
#include "MeasureHarness.hpp"

#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartStatesEnum.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBoxStatesEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/devicesensors/SensorEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "platform/display/FrameClip.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace console_tests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using States = HealthSensorConsoleStatesEnum;
using Engine = VeltrinStatesEnum;

// The shipped English texts the tests expect on screen.
const std::string START = "Click on start button to run measure.";
const std::string COVER_LENS = "Cover camera lens entirely with finger.";
const std::string FINGER_DETECTED = "Finger detected!";
const std::string KEEP_FINGER = "Keep your finger on camera lens.";
const std::string MEASURE_FINISHED = "Measure finished!";
const std::string MEASURE_FAILED = "Measure failed!";

// The cast is unchecked: it relies on the top box of this console's graph screen being a
// PulseParameterBox.
PulseParameterBox& heartRateBox(const MeasureHarness& harness) {
    return static_cast<PulseParameterBox&>(*harness.console->graphScreen()->topHealthParameterBox());
}

// Keeps the order of recording and any repeats, so comparing the whole list also proves that a
// warning was recorded once.
std::vector<std::string> warningIds(const MeasureHarness& harness) {
    std::vector<std::string> ids;
    for (const Message& warning : *harness.console->warningMessages()) ids.push_back(warning.id());
    return ids;
}

// The default camera settings stand for a good measure; the failure tests start from them and
// spoil single fields.
platform::SyntheticCamera::Settings fingertip() { return {}; }

// A measure that ends in its run without a smart end, so that every run second shows.
void startFullMeasure(MeasureHarness& harness) {
    harness.loadAndRun();
    // The engine exists only after loadAndRun, and the mode has to be set before the start is
    // pressed.
    harness.engine->setSmartMeasureMode(false);
    ASSERT_TRUE(harness.pressStart());
}

TEST(ConsoleMeasure, WaitsForTheStartOnceTheCameraIsAuthorised) {
    MeasureHarness harness;
    harness.loadAndRun();
    EXPECT_EQ(harness.console->state(), States::CONSOLE_RUNNING_STATE);
    EXPECT_EQ(harness.engine->state(), Engine::READY_STATE);
    EXPECT_TRUE(harness.startOffered());
    // The texts are collected on display frames, so virtual time has to pass before they are
    // compared.
    harness.advanceMs(1100);
    EXPECT_THAT(harness.mainTexts(), ElementsAre(START));
    EXPECT_TRUE(harness.errorsShown().empty());
}

TEST(ConsoleMeasure, AValidMeasureShowsEveryStepAndEndsFrozenOnItsValue) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    EXPECT_FALSE(harness.startOffered());
    // No time has been advanced since the press, so the request for the torch must go out during
    // the press itself.
    EXPECT_THAT(harness.flashNotices(), ElementsAre("ConsoleSwitchFlashOn"));

    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_EQ(harness.console->state(), States::CONSOLE_END_STATE);
    EXPECT_EQ(harness.engine->state(), Engine::END_MEASURE_STATE);
    EXPECT_THAT(harness.flashNotices(), ElementsAre("ConsoleSwitchFlashOn", "ConsoleSwitchFlashOff"));

    const auto& main = harness.mainTexts();
    // Six is the number of different texts looked for below, from the lens message to the final
    // one. As an ASSERT it also protects front() and back() from an empty list.
    ASSERT_GE(main.size(), 6u);
    // The start invitation is absent because startFullMeasure presses the button before a frame
    // has shown it.
    EXPECT_EQ(main.front(), COVER_LENS);
    EXPECT_THAT(main, Contains(FINGER_DETECTED));
    EXPECT_THAT(main, Contains(KEEP_FINGER));
    // A 30 s run shows 29 seconds left at its start; the 0 of its last tick gives way at once to the end.
    EXPECT_THAT(main, Contains("Hold your finger : 29s left"));
    EXPECT_THAT(main, Contains("Hold your finger : 1s left"));
    EXPECT_EQ(main.back(), MEASURE_FINISHED);
    // The small box has no countdown, so its whole sequence can be fixed. The main box is checked
    // with Contains because a text for each second comes in between.
    EXPECT_THAT(harness.smallTexts(), ElementsAre("Detecting finger...", FINGER_DETECTED, "Calibrating...",
                                                  "Detecting pulse...", "Measuring...", MEASURE_FINISHED));

    const PulseParameterBox& box = heartRateBox(harness);
    EXPECT_EQ(box.state(), static_cast<uint32_t>(PulseParameterBoxStatesEnum::FREEZED));
    EXPECT_EQ(box.valueField().text(), "75");
    EXPECT_EQ(box.heart()->state(), BeatingHeartStatesEnum::FREEZED);
    EXPECT_EQ(harness.console->timeBar()->currentFrame(), 59);
    EXPECT_THAT(warningIds(harness), IsEmpty());
    EXPECT_TRUE(harness.errorsShown().empty());

    // The end is announced once, and nothing follows it.
    harness.advanceMs(5000);
    EXPECT_EQ(harness.endsOfMeasure(), 1u);
}

TEST(ConsoleMeasure, TheSmartEndShowsTheMaximumTimeLeft) {
    MeasureHarness harness(fingertip());
    // Does not use startFullMeasure, which turns the smart mode off. With the mode left as the
    // engine has it, the countdown gives an upper limit, hence the "(maximum)" after the seconds.
    harness.loadAndRun();
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_THAT(harness.mainTexts(), Contains("Hold your finger : 29s left (maximum)"));
    EXPECT_EQ(harness.mainTexts().back(), MEASURE_FINISHED);
}

TEST(ConsoleMeasure, ASecondMeasureAfterAResetRunsLikeTheFirst) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());

    // Clearing comes before the reset, so that the empty list of flash notices checked below
    // speaks for the reset alone.
    harness.clearRecords();
    harness.console->resetConsole(true, true, true);
    EXPECT_EQ(harness.console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    EXPECT_THAT(harness.consoleEvents(), Contains("consoleReadyForNextRun"));
    EXPECT_TRUE(harness.startOffered());
    // The reset after the end leaves the engine alone and wants no torch change.
    EXPECT_EQ(harness.engine->state(), Engine::END_MEASURE_STATE);
    EXPECT_THAT(harness.flashNotices(), IsEmpty());
    EXPECT_EQ(harness.console->smallMessageQueueBox()->bodyTextField().text(), "");
    EXPECT_EQ(heartRateBox(harness).state(), static_cast<uint32_t>(PulseParameterBoxStatesEnum::INITIAL));
    // A full reset drops the graph's time reference; the test of the messages-only reset checks
    // that it is kept there.
    EXPECT_FALSE(harness.console->graphScreen()->topSignalGraph()->timeReference());

    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    // Two, not one: clearRecords does not touch the count of ends, which includes the first
    // measure.
    EXPECT_EQ(harness.endsOfMeasure(), 2u);
    EXPECT_EQ(harness.mainTexts().back(), MEASURE_FINISHED);
    EXPECT_EQ(heartRateBox(harness).valueField().text(), "75");
}

TEST(ConsoleMeasure, AResetThatClearsOnlyTheMessagesKeepsTheGraphAndTheValue) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    // The third flag clears the messages; the first two, left false, keep the graph and the heart
    // rate value.
    harness.console->resetConsole(false, false, true);
    harness.advanceMs(1100);
    EXPECT_EQ(heartRateBox(harness).valueField().text(), "75");
    EXPECT_TRUE(harness.console->graphScreen()->topSignalGraph()->timeReference());
    // With the messages cleared, the main box invites to a new start, although the old value is
    // still displayed beside it.
    EXPECT_EQ(harness.console->messageQueueBox()->bodyTextField().text(), START);
    EXPECT_EQ(harness.console->smallMessageQueueBox()->bodyTextField().text(), "");
}

TEST(ConsoleMeasure, NoFingerOnTheLensFailsTheDetection) {
    auto camera = fingertip();
    // The camera goes on delivering pictures, only without a finger, so the measure ends by the
    // detection timeout and not by a camera failure.
    camera.fingerOnLens = false;
    MeasureHarness harness(camera);
    startFullMeasure(harness);
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_EQ(harness.engine->measureEndingType(), PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT);
    EXPECT_EQ(harness.mainTexts().back(), "Failure : finger not detected!");
    EXPECT_EQ(harness.smallTexts().back(), MEASURE_FAILED);
    // The value field shows its placeholder rather than a number, and the heart is frozen just as
    // after a valid measure.
    EXPECT_EQ(heartRateBox(harness).valueField().text(), "_ _");
    EXPECT_EQ(heartRateBox(harness).heart()->state(), BeatingHeartStatesEnum::FREEZED);
    // The engine has no light figure when no finger was found: no warning.
    EXPECT_THAT(warningIds(harness), IsEmpty());
    EXPECT_THAT(harness.flashNotices(), ElementsAre("ConsoleSwitchFlashOn", "ConsoleSwitchFlashOff"));
}

TEST(ConsoleMeasure, TooLittleLightFailsTheCalibrationWithItsWarning) {
    auto camera = fingertip();
    // Dark enough to fail the calibration, yet still recognised as a finger: the ending is a
    // calibration timeout, not a detection timeout.
    camera.fingerColour = {24, 4, 3};
    MeasureHarness harness(camera);
    startFullMeasure(harness);
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    EXPECT_EQ(harness.engine->measureEndingType(), PulseMeasureEndingsEnum::CALIBRATION_TIMEOUT);
    EXPECT_THAT(harness.mainTexts(), Contains("Low light!"));
    EXPECT_EQ(harness.mainTexts().back(), "Calibration failure!");
    // Recorded once however often the engine reports it; no "dimLight" after a "lowLight".
    ASSERT_THAT(warningIds(harness), ElementsAre("lowLight"));
    // The list is known to hold exactly one warning here, because the check above is an ASSERT.
    EXPECT_EQ(harness.console->warningMessages()->front().body(), "Low light!");
    EXPECT_EQ(harness.console->warningMessages()->front().priority(), 2u);
}

TEST(ConsoleMeasure, ANonValidResultInDimLightRecordsItsWarnings) {
    auto camera = fingertip();
    // Brighter than in the calibration test, so that the measure gets through to its run. The weak
    // pulse and the noise then keep it from finding a valid rate.
    camera.fingerColour = {45, 8, 6};
    camera.pulseAmplitude = 0.5;
    camera.noise = 1;
    MeasureHarness harness(camera);
    startFullMeasure(harness);
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    // An ASSERT because the rest only makes sense for a measure that ran to its end without a
    // valid result, not for one that failed earlier.
    ASSERT_EQ(harness.engine->measureStatus(), PulseMeasureStatusEnum::FINISHED_NONVALID);
    EXPECT_EQ(harness.mainTexts().back(), "Average Heart rate not found!");
    EXPECT_EQ(harness.smallTexts().back(), MEASURE_FAILED);
    EXPECT_EQ(heartRateBox(harness).valueField().text(), "_ _");
    const PulseMeasureResult result = harness.engine->pulseMeasureResult();
    // Makes sure that the light really was below the limit of 30, the reason why "dimLight" is
    // expected below.
    ASSERT_LT(result.PSMmean(), 30);
    std::vector<std::string> expected;
    // Whether the signal also counts as low depends on the measured figure, so the expectation is
    // taken from the engine's result. A PSAmean of 0.8 gives "lowSignal" then "dimLight"; 1.2
    // gives "dimLight" alone.
    if (result.PSAmean() < 1) expected.push_back("lowSignal");
    expected.push_back("dimLight");
    EXPECT_EQ(warningIds(harness), expected);
    EXPECT_EQ(harness.console->warningMessages()->back().body(), "Dim light");
    EXPECT_EQ(harness.console->warningMessages()->back().priority(), 1u);
}

TEST(ConsoleMeasure, AMeasureStoppedByTheUserStillEnds) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    while (harness.engine->state() != Engine::RUN_MEASURE_STATE) harness.advanceMs(50);
    // Stops well inside the 30 s run, so the end cannot be mistaken for the run's own.
    harness.advanceMs(3000);
    harness.engine->stopMeasure();
    // The shorter limit matters: with the default one, a stop that was ignored could still pass as
    // an end once the run was over.
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure(5000));
    EXPECT_EQ(harness.engine->state(), Engine::FAILURE_STATE);
    EXPECT_EQ(harness.engine->measureEndingType(), PulseMeasureEndingsEnum::ENDED_BY_USER);
    EXPECT_EQ(harness.mainTexts().back(), "Average Heart rate not found!");
    EXPECT_EQ(harness.smallTexts().back(), MEASURE_FAILED);
    // The plot stops with the measure: its cursor no longer blinks, before the reset nor after it.
    const SignalGraph& graph = *harness.console->graphScreen()->topSignalGraph();
    // The first pass looks at the graph as the stop left it, the second after a full reset. The
    // same graph reference serves both, so the reset has to keep the graph object.
    for (const bool fullReset : {false, true}) {
        if (fullReset) harness.console->resetConsole(true, true, true);
        // A blinking cursor is hidden part of the time, so a single look proves nothing. Ten
        // looks, 50 ms apart, cover half a second.
        for (int frame = 0; frame < 10; ++frame) {
            harness.advanceMs(50);
            EXPECT_FALSE(graph.cursor().visible()) << "reset " << fullReset << ", frame " << frame;
        }
    }
}

// Finger motion ends the measure; its end waits for the alert to be closed.
class FingerMotion : public ::testing::Test {
protected:
    // Waits for the run before planning the motion, because runSecond counts from there and not
    // from the press on the button.
    void startWithMotionAt(uint32_t runSecond) {
        harness.loadAndRun();
        harness.engine->setSmartMeasureMode(false);
        ASSERT_TRUE(harness.pressStart());
        while (harness.engine->state() != Engine::RUN_MEASURE_STATE) harness.advanceMs(50);
        const uint32_t now = harness.runtime.getTimer();
        // The finger moves for 3 s, in milliseconds of the runtime's clock. With the run seen at
        // 12000, runSecond 8 gives a motion from 20000 to 23000.
        harness.camera->moveFinger(now + runSecond * 1000, now + runSecond * 1000 + 3000);
    }
    // Closes the alert and sends the notice of it on the bus. The tests count the ends right after
    // this call, so the console has to announce its end before the dispatch returns.
    void closeTheAlert() {
        MessagePopUp::close();
        ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
    }

    MeasureHarness harness{fingertip()};
};

TEST_F(FingerMotion, EarlyInTheRunFailsAndEndsOnceTheAlertIsClosed) {
    startWithMotionAt(8);
    // False is the expected answer: the motion comes after 8 s, yet no end is announced in the
    // whole 20 s because the alert is still open.
    EXPECT_FALSE(harness.advanceUntilEndOfMeasure(20000));
    EXPECT_EQ(harness.engine->state(), Engine::FAILURE_STATE);
    EXPECT_EQ(harness.engine->measureEndingType(), PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING);
    ASSERT_EQ(harness.popUps.requests().size(), 1u);
    EXPECT_EQ(harness.popUps.requests()[0].id, "fingerMotion");
    EXPECT_EQ(harness.mainTexts().back(), "Failure : motion detected during measure!");
    // The console is already in its end state while the announcement is held back, so this state
    // does not prove that "consoleEndOfMeasure" was sent.
    EXPECT_EQ(harness.console->state(), States::CONSOLE_END_STATE);

    closeTheAlert();
    EXPECT_EQ(harness.endsOfMeasure(), 1u);
}

TEST_F(FingerMotion, LateInTheRunGivesAResultThatAlsoWaitsForTheAlert) {
    // By second 18 the engine has enough for a result, so it reaches END_MEASURE_STATE, where a
    // motion at second 8 leads to FAILURE_STATE. The ending type is the same in both cases, so it
    // does not tell them apart.
    startWithMotionAt(18);
    EXPECT_FALSE(harness.advanceUntilEndOfMeasure(25000));
    EXPECT_EQ(harness.engine->state(), Engine::END_MEASURE_STATE);
    EXPECT_EQ(harness.engine->measureEndingType(), PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING);
    closeTheAlert();
    EXPECT_EQ(harness.endsOfMeasure(), 1u);
}

TEST_F(FingerMotion, AResetDropsTheWaitForTheAlert) {
    startWithMotionAt(8);
    harness.advanceMs(20000);
    // Confirms that the measure is over and its end pending; without that, the count of zero below
    // would prove nothing.
    ASSERT_EQ(harness.console->state(), States::CONSOLE_END_STATE);
    harness.console->resetConsole(true, true, true);
    // Closing the alert after the reset must not bring back the end of the measure that was
    // dropped.
    closeTheAlert();
    harness.advanceMs(2000);
    EXPECT_EQ(harness.endsOfMeasure(), 0u);
}

TEST(ConsoleReset, DuringAMeasureStopsTheEngineAndNoEndFollows) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    while (harness.engine->state() != Engine::RUN_MEASURE_STATE) harness.advanceMs(50);
    harness.advanceMs(3000);
    harness.console->resetConsole(true, true, true);
    // Unlike a reset after the end, one during the run also has the torch switched off and puts
    // the engine in RESET_STATE.
    EXPECT_THAT(harness.flashNotices(), ElementsAre("ConsoleSwitchFlashOn", "ConsoleSwitchFlashOff"));
    EXPECT_EQ(harness.engine->state(), Engine::RESET_STATE);
    EXPECT_EQ(harness.console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    EXPECT_TRUE(harness.startOffered());
    // Longer than a whole 30 s run, so a measure that had secretly gone on would have announced
    // its end by now.
    harness.advanceMs(40000);
    EXPECT_EQ(harness.endsOfMeasure(), 0u);
}

// The console announces no end after a reset; the engine's result stands for the measure screen to take.
TEST(ConsoleReset, BetweenTheResultAndTheLastMessageDropsTheEndButNotTheResult) {
    MeasureHarness harness(fingertip());
    startFullMeasure(harness);
    while (harness.engine->state() != Engine::END_MEASURE_STATE) harness.advanceMs(50);
    // The engine has its result but the console has not finished showing the measure. The test
    // needs this short gap, which is why the loop above moves in small steps and stops at the
    // first sight of the engine's end.
    ASSERT_EQ(harness.console->state(), States::CONSOLE_RUNNING_STATE);
    harness.console->resetConsole(false, false, true);
    harness.advanceMs(5000);
    EXPECT_EQ(harness.endsOfMeasure(), 0u);
    EXPECT_EQ(harness.console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    // The reset leaves the engine's status and result readable, although the console will not
    // announce them.
    EXPECT_EQ(harness.engine->measureStatus(), PulseMeasureStatusEnum::FINISHED_VALID);
    EXPECT_NEAR(harness.engine->pulseMeasureResult().KVRmean(), 75, 3);
    // The box keeps its frozen value because the first two reset flags are false.
    EXPECT_EQ(heartRateBox(harness).state(), static_cast<uint32_t>(PulseParameterBoxStatesEnum::FREEZED));
    EXPECT_TRUE(harness.startOffered());
}

TEST(ConsoleReset, WithoutACameraTheUserIsToldAndNoStartIsOffered) {
    MeasureHarness harness;
    // Taken away before loadAndRun, since the camera is connected during that call. The engine
    // then stays in INIT_STATE.
    platform::Camera::setDefaultProvider({});
    harness.loadAndRun();
    EXPECT_EQ(harness.engine->state(), Engine::INIT_STATE);
    ASSERT_EQ(harness.popUps.requests().size(), 1u);
    EXPECT_EQ(harness.popUps.requests()[0].id, "webCamNotRecognized");
    EXPECT_FALSE(harness.startOffered());
    // The measure screen resets the console on every visit: that must neither offer a start the engine
    // refuses nor ask for one.
    harness.console->resetConsole(true, true, true);
    harness.advanceMs(2000);
    EXPECT_FALSE(harness.startOffered());
    // Ready for the next run is the console's own state and says nothing about the camera. Whether
    // a measure can start shows in the start button.
    EXPECT_EQ(harness.console->state(), States::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    EXPECT_THAT(harness.mainTexts(), Not(Contains(START)));
}

// A camera whose user refuses it.
class RefusedCameraSensor final : public ICameraSensor {
public:
    std::string name() const override { return "refused camera"; }
    double currentFPS() const override { return 0; }
    // Connecting succeeds, so the engine gets as far as CAMERA_CONNECTED_STATE and the refusal
    // comes at the next step, the authorisation.
    bool connectCamera() override { return true; }
    void startVideoCapture(int32_t, int32_t, int32_t) override {}
    void setMotionLevel(int32_t, int32_t) override {}
    std::shared_ptr<const platform::ArgbBitmap> getVideoFrame() override { return nullptr; }
    void stopVideoCapture() override {}
    // Answers during the call itself, so the engine must be listening before it asks for the
    // authorisation.
    void authorizeCamera() override { dispatchEvent(SensorEvent(SensorEvent::NOTAUTHORIZED)); }
};

TEST(ConsoleReset, ARefusedCameraIsToldAndOffersNoStart) {
    MeasureHarness harness;
    harness.loadAndRun(std::make_shared<RefusedCameraSensor>());
    EXPECT_EQ(harness.engine->state(), Engine::CAMERA_CONNECTED_STATE);
    ASSERT_EQ(harness.popUps.requests().size(), 1u);
    EXPECT_EQ(harness.popUps.requests()[0].id, "webCamNotAuthorized");
    EXPECT_EQ(harness.popUps.requests()[0].type, 1u);
    // Looks for one phrase only, so the rest of the message can change; the full body is printed
    // on failure.
    EXPECT_NE(harness.popUps.requests()[0].body.find("allow this application to use the camera"), std::string::npos)
        << harness.popUps.requests()[0].body;
    // The reset must not bypass the refusal: the start stays hidden and the invitation to press it
    // does not appear.
    harness.console->resetConsole(true, true, true);
    harness.advanceMs(2000);
    EXPECT_FALSE(harness.startOffered());
    EXPECT_THAT(harness.mainTexts(), Not(Contains(START)));
}

}  // namespace
}  // namespace console_tests
