/*
 * Drives the whole engine through measures on virtual time and checks states, statuses, events,
 * results and the commands the camera receives. A typical test builds a ready engine, starts a
 * measure, changes the scene or moves the finger at a chosen moment and looks at where the measure
 * ends. With a good signal a measure spends 1 s on finger detection and 6 s on calibration, then
 * takes one sample per second of run, starting at tick 0. Many expected numbers are sums of these
 * parts, so a change in one phase moves them in several tests.
 */
#include "EngineFixture.hpp"

#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseSensorArguments.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"

#include <cmath>
#include <numbers>

namespace engine_tests {
namespace {

using S = VeltrinStatesEnum;
using Status = PulseMeasureStatusEnum;
using Endings = PulseMeasureEndingsEnum;

// 75 bpm is 1.25 Hz: bin 8 at 20 values a second.
constexpr double binCentredRate = 75;

TEST_F(EngineFixture, ASmartMeasureEndsAtRunTick14WithTheBinCentredRate) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    start(30);
    runToEnd();
    ASSERT_EQ(engine->state(), S::END_MEASURE_STATE);
    EXPECT_EQ(engine->measureStatus(), Status::FINISHED_VALID);
    EXPECT_EQ(engine->measureEndingType(), Endings::NORMAL_ENDING);
    const auto result = engine->pulseMeasureResult();
    EXPECT_EQ(result.KVRmean(), 75);
    // Ticks 0 to 14 give 15 samples, while the 14 in the duration below counts the seconds between
    // them.
    EXPECT_EQ(result.nbSamples(), 15);
    EXPECT_EQ(result.nbValidSamples(), 15);
    EXPECT_EQ(engine->actualMeasureDuration(), 1u + 6u + 14u);
    // Sent by the first tick of the run, as the test of the event order shows.
    EXPECT_EQ(count("pulseSignalLost"), 1u);
    EXPECT_EQ(count("KVRupdated"), 13u);
    EXPECT_EQ(events.back(), "measureResultReady");
    // The engine stops the camera itself when the measure ends, and does so once.
    EXPECT_EQ(camera->capturesStopped, 1);
    EXPECT_FALSE(camera->capturing());
}

// Bins are 9.375 bpm apart at 20 values a second; a rate on a bin comes out as that bin, rounded.
TEST_F(EngineFixture, BinCentredRatesGiveTheirOwnValue) {
    // The rates are bins 6, 7, 9, 10 and 12. The last, 12 * 9.375 = 112.5, also shows that a half
    // is rounded up.
    const std::pair<double, int32_t> rates[] = {{56.25, 56}, {65.625, 66}, {84.375, 84}, {93.75, 94}, {112.5, 113}};
    for (const auto& [rate, expected] : rates) {
        // Each pass gets a new engine and camera on the same runtime, so the clock goes on while
        // the events start empty.
        buildReady(ScriptedCameraSensor::finger(rate));
        start(30);
        runToEnd();
        ASSERT_EQ(engine->state(), S::END_MEASURE_STATE) << rate;
        EXPECT_EQ(engine->pulseMeasureResult().KVRmean(), expected) << rate;
    }
}

TEST_F(EngineFixture, EventsOfAWholeMeasureComeInTheirOrder) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    start(30);
    runToEnd();
    // The list starts with detectingFinger because buildReady has cleared what came before.
    std::vector<std::string> head(events.begin(), events.begin() + 3);
    EXPECT_EQ(head, (std::vector<std::string>{"detectingFinger", "fingerDetected", "calibrating"}));
    const auto running = std::find(events.begin(), events.end(), "runningMeasure");
    // Must hold before the iterator is read or moved below.
    ASSERT_NE(running, events.end());
    // The check that opened the run, then the run.
    EXPECT_EQ(*(running - 2), "PSQupdated");
    EXPECT_EQ(*(running - 1), "calibrated");
    // The first tick of the run makes the signal check again before it looks for a rate, so the
    // same two events follow runningMeasure as well.
    EXPECT_EQ(*(running + 1), "PSQupdated");
    EXPECT_EQ(*(running + 2), "calibrated");
    EXPECT_EQ(*(running + 3), "pulseSignalLost");
    const std::vector<std::string> tail(events.end() - 5, events.end());
    // The last tick still sends its own updates; the end of the capture and then the result come
    // after them.
    EXPECT_EQ(tail, (std::vector<std::string>{"PSQupdated", "calibrated", "KVRupdated", "endOfSignalDataCapture",
                                              "measureResultReady"}));
}

TEST_F(EngineFixture, WithoutSmartEndTheRunEndsByItsTimeOut) {
    struct Case {
        uint32_t duration;
        bool smart;
        int32_t samples;
    };
    // With a 15 s run the smart end and the time-out fall on the same tick, 14, and the ending
    // type must then be the time-out even in smart mode.
    const Case cases[] = {{30, false, 30}, {15, true, 15}, {15, false, 15}};
    for (const auto& c : cases) {
        buildReady(ScriptedCameraSensor::finger(binCentredRate));
        engine->setSmartMeasureMode(c.smart);
        start(c.duration);
        runToEnd();
        ASSERT_EQ(engine->state(), S::END_MEASURE_STATE) << c.duration;
        EXPECT_EQ(engine->measureEndingType(), Endings::MEASURE_TIMEOUT);
        EXPECT_EQ(engine->pulseMeasureResult().KVRmean(), 75);
        EXPECT_EQ(engine->pulseMeasureResult().nbSamples(), c.samples);
        // For 30 samples this is 1 + 6 + 29 = 36 s, because the first sample is taken at second 0
        // of the run.
        EXPECT_EQ(engine->actualMeasureDuration(), uint32_t(1 + 6 + c.samples - 1));
        EXPECT_NEAR(engine->meanFPS(), 20, 1e-12);
        EXPECT_GT(engine->meanFCR(), 20);  // r records over the span of r - 1 periods
    }
}

// A red fingertip whose pulse drowns in a noise of that peak amplitude, from startMs on the same on
// every run.
ScriptedCameraSensor::Scene noisyFinger(double pulseAmplitude, double noiseAmplitude, uint32_t startMs) {
    // The values are copied into the scene, so it stays valid after this function returns. The
    // noise depends only on the time since startMs, but the sine runs on the absolute time and so
    // continues the pulse seen before.
    return [=](uint32_t timeMs) -> std::optional<Colour> {
        uint32_t hash = (timeMs - startMs) * 2654435761u;
        hash ^= hash >> 13;
        hash *= 0x5bd1e995u;
        hash ^= hash >> 15;
        // The remainder is 0 to 999, so the factor lies between -1 and just under 1.
        const double noise = noiseAmplitude * ((hash % 1000) / 500.0 - 1);
        const double level =
            pulseAmplitude * std::sin(2 * std::numbers::pi * binCentredRate / 60 * timeMs / 1000.0) + noise;
        // The same level is added to all three channels, so the frame still passes as a finger: at
        // the lowest level used, about -8, the ratio is 22 / 112, well below 0.7.
        return Colour{120 + level, 30 + level, 30 + level};
    };
}

// A run too poor to be reliable is no failure: the result has no mean rate, and its figures are the
// means over every sample rather than over the valid ones, whether too few samples were valid or the
// valid ones did not agree.
TEST_F(EngineFixture, ARunWithoutAReliableMeanEndsNonValidWithTheMeansOfAllItsSamples) {
    struct Case {
        const char* why;
        double pulseAmplitude, noiseAmplitude;
        int32_t validSamples;
    };
    // The result rule asks for 12 values at tick 29. Three valid samples are too few, and 17 are
    // enough in number but do not agree. Both counts follow from the exact noise sequence, so a
    // change to the scene or the hash means finding them again.
    const Case cases[] = {{"too few valid samples", 2, 6, 3}, {"no reliable mean", 0.5, 3, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        buildReady(ScriptedCameraSensor::finger(binCentredRate));
        // Lets the run go through all 30 ticks instead of ending as soon as a result would do.
        engine->setSmartMeasureMode(false);
        start(30);
        while (engine->state() != S::RUN_MEASURE_STATE) runtime.advance(50);
        // The noise comes in only once the run has opened, so calibration still sees the clean
        // signal. Passing the current time as the start makes its sequence the same in every pass.
        camera->setScene(noisyFinger(c.pulseAmplitude, c.noiseAmplitude, runtime.getTimer()));
        runToEnd();
        ASSERT_EQ(engine->state(), S::END_MEASURE_STATE);
        // The engine ends in the normal end state; only the status and the missing mean tell that
        // the result is not valid.
        EXPECT_EQ(engine->measureStatus(), Status::FINISHED_NONVALID);
        EXPECT_EQ(engine->measureEndingType(), Endings::MEASURE_TIMEOUT);
        const auto result = engine->pulseMeasureResult();
        EXPECT_EQ(result.KVRmean(), -1);

        const auto& samples = engine->pulseSignalSamples();
        double PSQ = 0, PSA = 0, PSM = 0, PCR = 0;
        int32_t valid = 0;
        for (const auto& sample : samples) {
            // The means are formed again from the samples, valid or not, so that the figures are
            // checked without trusting the engine's own sums.
            PSQ += sample.PSQ();
            PSA += sample.PSA();
            PSM += sample.PSM();
            PCR += sample.PCR();
            valid += sample.isValidSample() ? 1 : 0;
        }
        const double n = static_cast<double>(samples.size());
        EXPECT_EQ(result.nbSamples(), 30);
        EXPECT_EQ(samples.size(), 30u);
        EXPECT_EQ(result.nbValidSamples(), c.validSamples);
        EXPECT_EQ(valid, c.validSamples);
        EXPECT_DOUBLE_EQ(result.PSQmean(), PSQ / n);
        EXPECT_DOUBLE_EQ(result.PSAmean(), PSA / n);
        EXPECT_DOUBLE_EQ(result.PSMmean(), PSM / n);
        EXPECT_DOUBLE_EQ(result.PCRmean(), PCR / n);
    }
}

TEST_F(EngineFixture, NoFingerFailsAfterTheFingerTimeOut) {
    buildReady(ScriptedCameraSensor::grey());
    start(30, 10);
    runToEnd();
    ASSERT_EQ(engine->state(), S::FAILURE_STATE);
    EXPECT_EQ(engine->measureStatus(), Status::FAILED);
    EXPECT_EQ(engine->measureEndingType(), Endings::FINGER_DETECTION_TIMEOUT);
    EXPECT_EQ(engine->actualMeasureDuration(), 10u);
    // PSM can be read in the failure state, but no signal was ever calculated.
    EXPECT_TRUE(std::isnan(engine->PSM()));
    // The whole list is compared: no calibration and no result may appear between the two.
    EXPECT_EQ(events, (std::vector<std::string>{"detectingFinger", "measureFailed"}));
    EXPECT_EQ(camera->capturesStopped, 1);
    EXPECT_EQ(runtime.stage().frameRate(), 20);
}

TEST_F(EngineFixture, AFingerFoundOnTheLastTickWinsOverTheTimeOut) {
    buildReady(ScriptedCameraSensor::grey());
    start(30, 10);
    // The finger appears at 9.5 s, after the ninth check. The check at 10 s both sees it and
    // reaches the time-out, and the finger has to win.
    runtime.advance(9500);
    camera->setScene(ScriptedCameraSensor::finger(binCentredRate));
    runtime.advance(600);
    EXPECT_EQ(engine->state(), S::CALIBRATION_STATE);
    EXPECT_EQ(count("measureFailed"), 0u);
}

TEST_F(EngineFixture, CalibrationTimesOutOnBadLightOrSignal) {
    struct Case {
        const char* what;
        ScriptedCameraSensor::Scene scene;
        const char* warning;
        int status;
    };
    const Case cases[] = {
        {"too dark", ScriptedCameraSensor::finger(binCentredRate, 2, 9), "lowLight", Status::CALIBRATING_LL},
        {"too strong", ScriptedCameraSensor::finger(binCentredRate, 25, 60), "lowSignalQuality",
         Status::CALIBRATING_LSQ},
    };
    for (const auto& c : cases) {
        buildReady(c.scene);
        int statusAfterWarning = -1;
        engine->addEventListener("measureFailed", [&](const platform::Event&) {});
        // Reads the status from inside the event, which is the only moment at which the order of
        // sending and setting can be seen.
        engine->addEventListener(c.warning,
                                 [&](const platform::Event&) { statusAfterWarning = engine->measureStatus(); });
        start(30, 10);
        runToEnd();
        ASSERT_EQ(engine->state(), S::FAILURE_STATE) << c.what;
        EXPECT_EQ(engine->measureEndingType(), Endings::CALIBRATION_TIMEOUT) << c.what;
        // 1 s until the finger is found, then the full calibration time-out of 15 s.
        EXPECT_EQ(engine->actualMeasureDuration(), 1u + 15u) << c.what;
        // One check a second gives 15, and the first three cannot warn, which leaves 12.
        EXPECT_EQ(count(c.warning), 15u - 3u) << c.what;  // no 3 s window at the first three checks
        EXPECT_EQ(count("runningMeasure"), 0u);
        // The warning is sent before the status takes it.
        EXPECT_EQ(statusAfterWarning, Status::CALIBRATING) << c.what;
        // The last calculated value stays readable after the failure.
        EXPECT_FALSE(std::isnan(engine->PSQ()));
    }
}

TEST_F(EngineFixture, FingerMotionFailsTheRunBeforeTick14AndEndsItFrom14) {
    // At tick 13 there are too few seconds for a result, so motion is a failure; from tick 14 on
    // the samples already taken are used.
    for (const int motionTick : {13, 14}) {
        buildReady(ScriptedCameraSensor::finger(binCentredRate));
        engine->setSmartMeasureMode(false);
        int tick = 0;
        engine->addEventListener("KVRupdated", [&](const platform::Event&) {
            // Updates begin after the first ticks of the run: the thirteenth falls on tick 14, as
            // in the smart measure above. The n-th update therefore stands for tick n + 1.
            if (++tick + 1 == motionTick) camera->moveFinger();
        });
        start(30);
        runToEnd();
        EXPECT_EQ(count("fingerMotion"), 1u);
        // The ending type is the same in both cases; only the state tells whether there is a
        // result.
        EXPECT_EQ(engine->measureEndingType(), Endings::FINGER_MOTION_DURING_RUNNING);
        if (motionTick == 13) {
            EXPECT_EQ(engine->state(), S::FAILURE_STATE);
            EXPECT_EQ(events.back(), "measureFailed");
        } else {
            EXPECT_EQ(engine->state(), S::END_MEASURE_STATE);
            EXPECT_EQ(engine->pulseMeasureResult().KVRmean(), 75);
            const std::vector<std::string> tail(events.end() - 3, events.end());
            // The motion is announced first, and the measure then ends with the same two events as
            // a normal one.
            EXPECT_EQ(tail, (std::vector<std::string>{"fingerMotion", "endOfSignalDataCapture", "measureResultReady"}));
        }
    }
}

TEST_F(EngineFixture, MotionOutsideTheRunOrItsEndIsIgnored) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    start(30);
    runtime.advance(3000);
    ASSERT_EQ(engine->state(), S::CALIBRATION_STATE);
    // The motion comes during calibration, when it must not be reported.
    camera->moveFinger();
    runtime.advance(5000);
    // 8 s after the start the run has opened on time, at 1 + 6 s, in spite of the motion.
    ASSERT_EQ(engine->state(), S::RUN_MEASURE_STATE);
    camera->stillAgain();
    runtime.advance(2000);
    EXPECT_EQ(engine->state(), S::RUN_MEASURE_STATE);
    EXPECT_EQ(count("fingerMotion"), 0u);
}

TEST_F(EngineFixture, StopByTheUserFailsBeforeTick14AndEndsFrom14) {
    for (const int stopTick : {13, 14}) {
        buildReady(ScriptedCameraSensor::finger(binCentredRate));
        engine->setSmartMeasureMode(false);
        start(30);
        // Both conditions are needed: the run duration means something only once the run has
        // opened.
        while (engine->state() != S::RUN_MEASURE_STATE || engine->currentMeasureRunDuration() < uint32_t(stopTick))
            runtime.advance(50);
        engine->stopMeasure();
        EXPECT_EQ(engine->measureEndingType(), Endings::ENDED_BY_USER);
        // Checked without advancing the clock, so stopMeasure has to finish the measure before it
        // returns.
        EXPECT_EQ(engine->state(), stopTick == 13 ? S::FAILURE_STATE : S::END_MEASURE_STATE);
        EXPECT_EQ(camera->capturesStopped, 1);
        // Gives any timer still running the time to end the measure a second time; the sum below
        // must stay at one.
        runtime.advance(3000);
        EXPECT_EQ(count("measureResultReady") + count("measureFailed"), 1u);
    }
}

TEST_F(EngineFixture, ResetInEveryStateThatAllowsIt) {
    // The states in which reset takes effect here; after an end or a failure it does nothing, as a
    // later test shows.
    const int states[] = {S::READY_STATE, S::DETECT_FINGER_STATE, S::CALIBRATION_STATE, S::RUN_MEASURE_STATE};
    for (const int state : states) {
        buildReady(ScriptedCameraSensor::finger(binCentredRate));
        if (state != S::READY_STATE) {
            start(30);
            while (engine->state() != state) runtime.advance(50);
        }
        // Cleared so that the check after reset sees only what reset itself sends, which must be
        // nothing.
        events.clear();
        engine->reset();
        EXPECT_EQ(engine->state(), S::RESET_STATE) << state;
        EXPECT_EQ(engine->measureStatus(), Status::RESET);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(camera->capturing());
        // In the ready state the camera has not been started yet, so there is nothing to stop.
        EXPECT_EQ(camera->capturesStopped, state == S::READY_STATE ? 0 : 1);
        // 40 s is longer than the whole measure would have taken, so any timer left over would
        // show itself.
        runtime.advance(40000);
        EXPECT_TRUE(events.empty()) << "nothing runs after a reset";
        // A new measure can start straight from the reset state, without connecting or authorising
        // again.
        engine->startMeasure(30, 10);
        EXPECT_EQ(engine->state(), S::DETECT_FINGER_STATE);
    }
}

TEST_F(EngineFixture, AnEngineDroppedDuringAMeasureStopsItsCamera) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    start(30);
    runtime.advance(3000);
    ASSERT_TRUE(camera->capturing());
    // Destroys the engine in the middle of its calibration; its destructor has to stop the
    // capture.
    engine = nullptr;
    EXPECT_FALSE(camera->capturing());
    // Runs the clock on without the engine: a timer or listener that outlived it would now reach a
    // destroyed object.
    runtime.advance(3000);
}

TEST_F(EngineFixture, ResetAfterAnEndOrAFailureDoesNothing) {
    buildReady(ScriptedCameraSensor::grey());
    start(30);
    runToEnd();
    engine->reset();
    EXPECT_EQ(engine->state(), S::FAILURE_STATE);
    camera->setScene(ScriptedCameraSensor::finger(binCentredRate));
    // A failed engine can start again without a reset, and keeps its connection and authorisation.
    engine->startMeasure(30, 10);
    runToEnd();
    EXPECT_EQ(engine->state(), S::END_MEASURE_STATE);
    engine->reset();
    EXPECT_EQ(engine->state(), S::END_MEASURE_STATE);
    // The ignored reset must also leave the result in place.
    EXPECT_EQ(engine->pulseMeasureResult().KVRmean(), 75);
}

TEST_F(EngineFixture, StartMeasureChecksItsArgumentsAndState) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    // Each pair is one below a minimum, 15 s for the run and 10 s for the finger time-out, while
    // the other value is allowed.
    for (const auto& [duration, timeout] : {std::pair{14u, 10u}, std::pair{30u, 9u}}) {
        try {
            engine->startMeasure(duration, timeout);
            FAIL();
        } catch (const VeltrinError& error) {
            EXPECT_EQ(error.errorID(), ErrorManager::INVALID_PARAMETER);
            EXPECT_NE(error.message().find("Invalid measureRunDuration or fingerDetectionTimeOut."), std::string::npos);
        }
        // A refused start changes nothing, so the next call can still succeed.
        EXPECT_EQ(engine->state(), S::READY_STATE);
    }
    // A duration of 0 is accepted although it is below the minimum: it stands for a run without
    // limit.
    engine->startMeasure(0, 10);
    // A second start throws and leaves the measure in progress as it is.
    EXPECT_THROW(engine->startMeasure(30, 10), VeltrinError);
    EXPECT_EQ(engine->state(), S::DETECT_FINGER_STATE);
    // A run without limit has neither time-out nor smart end.
    runtime.advance(120000);
    EXPECT_EQ(engine->state(), S::RUN_MEASURE_STATE);
    // About 7 of the 120 s go to detection and calibration, which leaves some 113 s of run.
    EXPECT_GT(engine->currentMeasureRunDuration(), 100u);
}

TEST_F(EngineFixture, ConnectionAndAuthorisation) {
    // Uses build instead of buildReady, because the events of connecting and authorising are what
    // is tested.
    build(ScriptedCameraSensor::finger(binCentredRate));
    camera->connects = false;
    // A camera that cannot be connected causes an event, not an exception, and the engine stays
    // where it was, so the call can be repeated. Calls that need a connected camera throw in the
    // meantime.
    engine->connectCamera();
    EXPECT_EQ(engine->state(), S::INIT_STATE);
    EXPECT_THROW(engine->authorizeCamera(), VeltrinError);
    EXPECT_THROW(engine->camName(), VeltrinError);
    camera->connects = true;
    engine->connectCamera();
    EXPECT_EQ(engine->state(), S::CAMERA_CONNECTED_STATE);
    EXPECT_EQ(engine->measureStatus(), Status::INITIALIZING);
    EXPECT_EQ(engine->camName(), "scripted camera");
    EXPECT_EQ(conditions->webcamModel, "scripted camera");
    EXPECT_EQ(engine->fps(), 20);
    EXPECT_EQ(engine->fcr(), 20);
    engine->connectCamera();  // nothing happens outside INIT_STATE

    camera->authorizes = false;
    engine->authorizeCamera();
    EXPECT_EQ(engine->state(), S::CAMERA_CONNECTED_STATE);
    // A refusal leaves the state alone but not the status, which stays at the authorisation step
    // until a later attempt succeeds.
    EXPECT_EQ(engine->measureStatus(), Status::AUTHORIZING_CAMERA);
    camera->authorizes = true;
    engine->authorizeCamera();
    EXPECT_EQ(engine->state(), S::READY_STATE);
    EXPECT_EQ(engine->measureStatus(), Status::WAITING_TO_START);
    // Four events for the five calls that were accepted without an exception: the repeated
    // connectCamera must not add one.
    EXPECT_EQ(events, (std::vector<std::string>{"webCamNotRecognized", "webCamDetected", "webCamNotAuthorized",
                                                "webCamAuthorized"}));
    // The phone's camera starts with the measure, not before.
    EXPECT_EQ(camera->capturesStarted, 0);
    start(30);
    EXPECT_EQ(camera->capturesStarted, 1);
    // The width, height and standard frame rate of the configuration listing.
    EXPECT_EQ(camera->lastMode, (std::array<int32_t, 3>{230, 170, 20}));
    EXPECT_EQ(camera->lastMotionLevel, (std::array<int32_t, 2>{25, 2000}));
}

TEST_F(EngineFixture, GettersAreGuardedByState) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    // In the ready state there is no measure yet, so its values are refused rather than given as
    // defaults; the camera's size and the version can be read.
    EXPECT_THROW(engine->measureRunDuration(), VeltrinError);
    EXPECT_THROW(engine->measureEndingType(), VeltrinError);
    EXPECT_THROW(engine->KVR(), VeltrinError);
    EXPECT_THROW(engine->currentFPS(), VeltrinError);
    EXPECT_EQ(engine->camWidth(), 230);
    EXPECT_EQ(engine->camHeight(), 170);
    EXPECT_EQ(engine->applicationVersion(), "v1.5");
    start(30);
    EXPECT_EQ(engine->measureRunDuration(), 30u);
    EXPECT_EQ(engine->currentMeasureDuration(), 0u);
    // While the finger is being detected the durations are readable, but the signal values are
    // not.
    EXPECT_THROW(engine->KVR(), VeltrinError);
    EXPECT_THROW(engine->PSQ(), VeltrinError);
    EXPECT_THROW(engine->actualMeasureDuration(), VeltrinError);
    while (engine->state() != S::RUN_MEASURE_STATE) runtime.advance(50);
    EXPECT_THROW(engine->measureEndingType(), VeltrinError);
    EXPECT_THROW(engine->pulseMeasureResult(), VeltrinError);
    EXPECT_THROW(engine->meanFCR(), VeltrinError);
    // The run has just opened and no rate has been confirmed, so the engine gives -1, although the
    // first sample already holds 75 of its own.
    EXPECT_EQ(engine->KVR(), -1);
    EXPECT_EQ(engine->KVRmean(), -1);
    ASSERT_NE(engine->currentPulseSignalSample(), nullptr);
    EXPECT_EQ(engine->currentPulseSignalSample()->KVR(), 75);
    EXPECT_EQ(engine->state(), S::RUN_MEASURE_STATE);
    runToEnd();
    // After a normal end the current values are refused and the result takes their place. PSM
    // differs from the failure state, where it can still be read.
    EXPECT_THROW(engine->KVR(), VeltrinError);
    EXPECT_THROW(engine->PSM(), VeltrinError);
    EXPECT_THROW(engine->currentMeasureDuration(), VeltrinError);
}

TEST_F(EngineFixture, TheConditionsAreHandedOutAsACopy) {
    buildReady(ScriptedCameraSensor::finger(binCentredRate));
    auto copy = engine->veltrinMeasurementConditions();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->webcamModel, "scripted camera");
    // Changing the copy must not reach the conditions the engine was built with.
    copy->webcamModel = "changed";
    EXPECT_EQ(conditions->webcamModel, "scripted camera");
    EXPECT_EQ(engine->video(), nullptr);
}

TEST_F(EngineFixture, ConstructionChecksTheVersionAndTheConditions) {
    camera = std::make_shared<ScriptedCameraSensor>(ScriptedCameraSensor::grey());
    VeltrinContext otherVersion;
    otherVersion.sensorEngineVersion = "v1.4";
    try {
        // The check happens in the constructor, so no engine with the wrong version can exist.
        Veltrin wrong(camera, runtime.stage(), 1, std::make_shared<VeltrinMeasurementConditions>(), otherVersion);
        FAIL();
    } catch (const VeltrinError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::APPLICATION_INTEGRITY_VIOLATION);
        EXPECT_NE(error.message().find("Incompatible sensor engine version number in application configuration file!"),
                  std::string::npos);
    }
    // Set to an odd value first, so that the last check proves the constructor had already put the
    // stage at 20 before it refused the missing conditions.
    runtime.stage().setFrameRate(24);
    try {
        Veltrin noConditions(camera, runtime.stage(), 1, nullptr, VeltrinContext{});
        FAIL();
    } catch (const VeltrinError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::MISSING_PARAMETER);
        EXPECT_NE(error.message().find("veltrinMeasurementConditions cannot be null."), std::string::npos);
    }
    EXPECT_EQ(runtime.stage().frameRate(), 20);
}

TEST_F(EngineFixture, TheEngineIsCreatableByItsQualifiedName) {
    // Has to come before the lookup: the registry knows the class by name only after this call.
    Veltrin::registerCreatableClass();
    ASSERT_TRUE(ClassRegistry::has("com.quarlix.healthsensors.veltrin.engine.Veltrin"));
    PulseSensorArguments arguments;
    arguments.cameraSensor = std::make_shared<ScriptedCameraSensor>(ScriptedCameraSensor::grey());
    // Without a stage, or before the configuration is set up, the engine cannot be built.
    EXPECT_THROW(ClassRegistry::create<IPulseSensor>(Veltrin::QUALIFIED_CLASS_NAME, arguments), ErrorManager);
    arguments.stage = &runtime.stage();
    arguments.conditions = std::make_shared<VeltrinMeasurementConditions>();
    // Stage and conditions are now given, so the configuration is what still stops it.
    EXPECT_THROW(ClassRegistry::create<IPulseSensor>(Veltrin::QUALIFIED_CLASS_NAME, arguments), ErrorManager);
}

TEST_F(EngineFixture, OnAndroidTheMiddleFingerTickMakesNoTest) {
    VeltrinContext android;
    android.applicationPlateformOS = AppPlateformOSEnum::ANDROID;
    buildReady(ScriptedCameraSensor::grey(), android);
    start(30, 10);
    runtime.advance(4500);
    EXPECT_EQ(engine->currentMeasureDuration(), 4u);
    camera->setScene(ScriptedCameraSensor::finger(binCentredRate));
    // With a time-out of 10 the middle tick is 5. It falls in this second, leaves the measure
    // duration at 4 and does not look at the finger; the following tick finds it.
    runtime.advance(1000);  // tick 5 sees the finger but does not test
    EXPECT_EQ(engine->state(), S::DETECT_FINGER_STATE);
    EXPECT_EQ(engine->currentMeasureDuration(), 4u);
    runtime.advance(1000);
    EXPECT_EQ(engine->state(), S::CALIBRATION_STATE);
}

TEST_F(EngineFixture, ASlowCaptureDropsTheStageTo10AndAFastOneBringsItBack) {
    // Only one display frame in three gives a frame: about 6.7 frames a second.
    bool slow = true;
    const auto scene = ScriptedCameraSensor::finger(binCentredRate);
    buildReady([&, scene](uint32_t timeMs) -> std::optional<Colour> {
        // Gives frames at 0, 150, 300 ms and so on, and none in between. The flag is captured by
        // reference so that the test can switch it later.
        if (slow && (timeMs / 50) % 3 != 0) return std::nullopt;
        return scene(timeMs);
    });
    std::vector<double> rates;
    std::vector<int> statuses;
    engine->addEventListener("incompatibleStageFrameRate", [&](const platform::Event&) {
        // Read inside the event to show that the stage has already been slowed down when listeners
        // hear of it.
        rates.push_back(runtime.stage().frameRate());
    });
    start(30);
    runtime.advance(5000);
    ASSERT_FALSE(rates.empty());
    EXPECT_EQ(rates.front(), 10);
    EXPECT_EQ(runtime.stage().frameRate(), 10);
    EXPECT_EQ(engine->measureStatus(), Status::CALIBRATING_IFR);
    slow = false;
    // At 10 display frames a second a 3 s window of frames on time has a rate of exactly 10.
    runtime.advance(5000);
    EXPECT_EQ(runtime.stage().frameRate(), 20);
    EXPECT_NE(engine->measureStatus(), Status::CALIBRATING_IFR);
}

TEST_F(EngineFixture, OutsideThePhoneTheCameraRunsFromReadinessAndTheAmplitudeIsUpdated) {
    VeltrinContext plugin;
    plugin.applicationContext = AppContextEnum::BROWSER_PLUGIN;
    buildReady(ScriptedCameraSensor::finger(binCentredRate), plugin);
    // Here the capture starts with the authorisation, so startMeasure must not start it again.
    EXPECT_EQ(camera->capturesStarted, 1);
    start(30);
    EXPECT_EQ(camera->capturesStarted, 1);
    runToEnd();
    EXPECT_EQ(engine->state(), S::END_MEASURE_STATE);
    // At 5 updates a second, the 14 s of run alone give about 70.
    EXPECT_GT(count("PSAupdated"), 50u);
    // The camera keeps running after the end, unlike on the phone, where the engine stops it.
    EXPECT_EQ(camera->capturesStopped, 0);
    EXPECT_TRUE(camera->capturing());
    EXPECT_FALSE(std::isnan(engine->pulseMeasureResult().PSAmean()));
}

}  // namespace
}  // namespace engine_tests
