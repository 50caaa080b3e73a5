/*
 * Checks the task loop, timers and stage frames on a virtual clock that moves only when a test
 * calls advance, so thousands of milliseconds pass without waiting. Timer takes no runtime
 * argument, yet its ticks arrive through the runtime, so each test creates the VirtualRuntime
 * first and lets it outlive the timer. Exceptions that escape a task end up in the trace sink,
 * which is shared by the whole process and therefore has to be put back by the tests that replace
 * it.
 */
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::Timer;
using platform::VirtualRuntime;

namespace {

TEST(VirtualRuntime, RunsTasksByDueTimeThenSchedulingOrder) {
    VirtualRuntime runtime;
    std::vector<std::string> log;
    runtime.schedule(20, [&] { log.push_back("b@" + std::to_string(runtime.getTimer())); });
    runtime.schedule(10, [&] { log.push_back("a@" + std::to_string(runtime.getTimer())); });
    runtime.schedule(20, [&] { log.push_back("c@" + std::to_string(runtime.getTimer())); });
    const auto cancelled = runtime.schedule(15, [&] { log.push_back("cancelled"); });
    runtime.post([&] { log.push_back("posted@" + std::to_string(runtime.getTimer())); });
    runtime.cancel(cancelled);
    EXPECT_TRUE(log.empty());  // nothing runs inside the call
    // The clock reads each task's own due time while it runs, so the log says "a@10" and not
    // "a@19". The tasks due at 20 stay pending until the next step of 1, then run in the order
    // they were scheduled.
    runtime.advance(19);
    EXPECT_EQ(log, (std::vector<std::string>{"posted@0", "a@10"}));
    EXPECT_EQ(runtime.getTimer(), 19u);
    runtime.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"posted@0", "a@10", "b@20", "c@20"}));
}

TEST(VirtualRuntime, EscapingExceptionEndsOnlyThatTask) {
    VirtualRuntime runtime;
    std::vector<std::string> traced;
    platform::Trace::setSink([&](const std::string& line) { traced.push_back(line); });
    int ran = 0;
    runtime.post([] { throw std::runtime_error("handler failed"); });
    runtime.post([&] { ++ran; });
    runtime.runUntilIdle();
    // The sink captures the local vector by reference, so it has to be detached before the test
    // returns.
    platform::Trace::setSink({});
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("handler failed"), std::string::npos);
}

TEST(VirtualRuntime, TaskPostedFromAnotherThreadRunsOnTheLoop) {
    VirtualRuntime runtime;
    bool ran = false;
    // Joining first means that the task is already queued when ran is checked, so false proves
    // that posting does not run it. The task then runs inside runUntilIdle, on the test's thread.
    std::thread([&] { runtime.postFromAnyThread([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    runtime.runUntilIdle();
    EXPECT_TRUE(ran);
}

// The listeners capture this log and the timer by address, so both must stay in place while ticks
// can arrive. The count is raised before TIMER is sent: the first entry is "tick1", not "tick0".
struct TimerLog {
    std::vector<std::string> entries;
    void attach(Timer& timer) {
        timer.addEventListener(Timer::TIMER, [this, &timer](const Event&) {
            entries.push_back("tick" + std::to_string(timer.currentCount()));
        });
        timer.addEventListener(Timer::TIMER_COMPLETE, [this](const Event&) { entries.push_back("complete"); });
    }
};

TEST(Timer, TicksCountThenCompletesOnceAfterTheLastTick) {
    VirtualRuntime runtime;
    Timer timer(1000, 3);
    TimerLog log;
    log.attach(timer);
    timer.start();
    runtime.advance(999);
    EXPECT_TRUE(log.entries.empty());
    // The clock stood 1 ms short of the first tick. This step runs far past the third tick at
    // 3000, to show that no fourth tick and no second completion follow.
    runtime.advance(10000);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"tick1", "tick2", "tick3", "complete"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST(Timer, StopInsideTheLastTickCancelsTheCompletion) {
    VirtualRuntime runtime;
    Timer timer(100, 2);
    TimerLog log;
    log.attach(timer);
    // Registered after the log's listener, so "tick2" is written before the stop. Completion must
    // therefore be decided after the TIMER dispatch returns, not before it.
    timer.addEventListener(Timer::TIMER, [&](const Event&) {
        if (timer.currentCount() == 2) timer.stop();
    });
    timer.start();
    runtime.advance(1000);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"tick1", "tick2"}));
}

TEST(Timer, StopKeepsTheCountAndResetClearsIt) {
    VirtualRuntime runtime;
    Timer timer(100);
    timer.start();
    // Ticks fall at 100 and 200, giving 2. The 1000 ms spent stopped add nothing, and the next
    // start counts on from 2.
    runtime.advance(250);
    timer.stop();
    runtime.advance(1000);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start();
    runtime.advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST(Timer, HandlerMayDestroyTheTimer) {
    VirtualRuntime runtime;
    auto timer = std::make_unique<Timer>(100, 1);
    int ticks = 0;
    timer->addEventListener(Timer::TIMER, [&](const Event&) {
        ++ticks;
        // The timer dies inside its own tick, which is also its last, just where completion would
        // follow. Nothing after the dispatch may touch it, and the remaining time must bring no
        // further tick.
        timer.reset();
    });
    timer->start();
    runtime.advance(500);
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, ThrowingTickHandlerEndsThatHandlerOnlyAndTheTimerGoesOn) {
    VirtualRuntime runtime;
    platform::Trace::setSink([](const std::string&) {});
    Timer timer(100, 3);
    TimerLog log;
    // All three ticks throw, yet the count still reaches 3: the next tick does not depend on the
    // handlers returning normally.
    timer.addEventListener(Timer::TIMER, [](const Event&) { throw std::runtime_error("tick failed"); });
    log.attach(timer);
    timer.start();
    runtime.advance(1000);
    platform::Trace::setSink({});
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_TRUE(log.entries.empty());  // the throwing listener ran first and ended each dispatch
}

TEST(Stage, SendsOneEnterFramePerFrameAtTheFrameRate) {
    VirtualRuntime runtime;
    auto& stage = runtime.stage();
    std::vector<uint32_t> times;
    stage.addEventListener(platform::Stage::ENTER_FRAME, [&](const Event&) { times.push_back(runtime.getTimer()); });
    stage.setFrameRate(20);
    runtime.advance(200);
    EXPECT_EQ(times, (std::vector<uint32_t>{50, 100, 150, 200}));
    times.clear();
    stage.setFrameRate(10);
    runtime.advance(300);
    EXPECT_EQ(times, (std::vector<uint32_t>{300, 400, 500}));
    times.clear();
    // A frame lasts 1000/24, about 41.67 ms, which is no whole number. Fixed steps of 41 ms would
    // put the 24th frame at 1484 and steps of 42 ms would fit only 23, so the rounding must not
    // add up for the last one to land on 1500.
    stage.setFrameRate(24);
    runtime.advance(1000);
    EXPECT_EQ(times.size(), 24u);
    EXPECT_EQ(times.back(), 1500u);
}

}  // namespace
