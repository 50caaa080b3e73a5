/*
 * Gives the engine tests a camera, a clock and an event log that they control completely. A test
 * calls build or buildReady with a scene, then start, then runToEnd or its own advance calls, and
 * finally reads the engine, the camera's counters and events. Time moves only through
 * runtime.advance, so a measure of half a minute takes no real waiting and gives the same values
 * on every run.
 */
#pragma once

#include "ScriptedCameraSensor.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine_tests {

// An engine on a virtual runtime with a scripted camera, recording every event it sends in order.
// The stage runs from the start; timers start 25 ms off the display frames so that no two fall on
// the same millisecond.
class EngineFixture : public ::testing::Test {
protected:
    // Done once per test, not per build: a test that builds several engines in a loop keeps the
    // same clock and the same running stage.
    void SetUp() override { runtime.stage().start(); }

    // May be called again within a test; camera, conditions and engine are then replaced, but
    // events is not cleared here.
    void build(ScriptedCameraSensor::Scene scene, VeltrinContext context = {}, uint32_t mode = 1) {
        camera = std::make_shared<ScriptedCameraSensor>(std::move(scene));
        conditions = std::make_shared<VeltrinMeasurementConditions>();
        engine = std::make_unique<Veltrin>(camera, runtime.stage(), mode, conditions, std::move(context));
        // Listeners are added after construction, so an event sent by the constructor would not be
        // recorded.
        for (const auto* event : allEvents())
            engine->addEventListener(event->type(), [this](const platform::Event& e) { events.push_back(e.type()); });
    }

    // Connected, authorised and ready.
    void buildReady(ScriptedCameraSensor::Scene scene, VeltrinContext context = {}) {
        build(std::move(scene), std::move(context));
        engine->connectCamera();
        engine->authorizeCamera();
        // Drops the connection and authorisation events, so a test sees the events of its measure
        // from the first one on.
        events.clear();
    }

    void start(uint32_t duration = 30, uint32_t timeout = 10) {
        runtime.advance(25);
        engine->startMeasure(duration, timeout);
    }

    // Runs until the measure leaves its running states, at most maxMs.
    void runToEnd(uint64_t maxMs = 120000) {
        // Steps by 50 ms, one display frame at 20 Hz. Reaching maxMs is not reported, which is why
        // the tests assert the state afterwards.
        for (uint64_t spent = 0; spent < maxMs && measuring(); spent += 50) runtime.advance(50);
    }

    bool measuring() const {
        const int state = engine->state();
        // These have to cover finger detection, calibration and the run, or runToEnd would return
        // in the middle of a measure.
        return state == 5 || state == 6 || state == 7;
    }

    std::size_t count(const std::string& type) const { return std::count(events.begin(), events.end(), type); }

    // An event left out of this list is not recorded, and no comparison of events would notice it.
    static std::vector<const platform::Event*> allEvents() {
        using E = VeltrinEvents;
        return {&E::WEBCAM_DETECTED_EVENT,
                &E::WEBCAM_NOT_RECOGNIZED_EVENT,
                &E::WEBCAM_AUTHORIZED_EVENT,
                &E::WEBCAM_NOT_AUTHORIZED_EVENT,
                &E::DETECTING_FINGER_EVENT,
                &E::FINGER_DETECTED_EVENT,
                &E::FINGER_MOTION_EVENT,
                &E::CALIBRATING_EVENT,
                &E::CALIBRATED_EVENT,
                &E::PSQ_UPDATED_EVENT,
                &E::LOW_SIGNAL_QUALITY_EVENT,
                &E::INCOMPATIBLE_STAGE_FRAMERATE_EVENT,
                &E::LOW_LIGHT_EVENT,
                &E::RUNNING_MEASURE_EVENT,
                &E::PSA_UPDATED_EVENT,
                &E::KVR_UPDATED_EVENT,
                &E::PULSE_SIGNAL_LOST_EVENT,
                &E::MEASURE_FAILED_EVENT,
                &E::END_OF_SIGNAL_DATA_CAPTURE_EVENT,
                &E::MEASURE_RESULT_READY_EVENT,
                &E::FILE_LOADING_COMPLETED_EVENT,
                &E::PLAYING_MEASURE_EVENT};
    }

    testing_support::PopUpRecorder popUps;
    platform::VirtualRuntime runtime;
    std::shared_ptr<ScriptedCameraSensor> camera;
    std::shared_ptr<VeltrinMeasurementConditions> conditions;
    // Declared after the runtime and the camera, so it is destroyed before them.
    std::unique_ptr<Veltrin> engine;
    std::vector<std::string> events;
};

}  // namespace engine_tests
