/*
 * Checks property tweens on a virtual clock. Each test sets a 20 Hz stage on its own
 * VirtualRuntime, starts tweens on a Shape and moves time with advance, so the value at a chosen
 * millisecond can be worked out beforehand. The tests cover the delay and the completion call, a
 * tween replaced while it runs, a target that is killed or gone, and the easing used when no
 * options are given.
 */
#include "platform/display/Shape.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/tween/Tween.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Linear easing keeps the expected values simple: the fraction of time gone is the fraction of the
// way covered.
TweenOptions linear(double delayMs = 0, std::function<void()> onComplete = {}) {
    return TweenOptions{delayMs, &Easings::linear, std::move(onComplete)};
}
}  // namespace

TEST(Tween, MovesAPropertyOverTimeAfterItsDelay) {
    VirtualRuntime runtime;
    runtime.stage().setFrameRate(20);
    auto shape = std::make_shared<Shape>();
    int completions = 0;
    Tween::to(shape, {{"x", 200}, {"alpha", 0}}, 2000, linear(1000, [&] { ++completions; }));

    runtime.advance(500);
    EXPECT_EQ(shape->x(), 0);
    EXPECT_TRUE(Tween::anyRunning());  // waiting for its delay
    runtime.advance(1000);  // 500 ms into the tween
    // 500 of 2000 ms is 0.25, so x is 0.25 * 200 = 50 and alpha has gone from 1 to 0.75.
    EXPECT_DOUBLE_EQ(shape->x(), 50);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.75);
    // Stops at 2999 ms, 1 ms before delay plus duration, to show that the completion is not called
    // early.
    runtime.advance(1499);
    EXPECT_LT(shape->x(), 200);
    EXPECT_EQ(completions, 0);
    runtime.advance(1);
    EXPECT_DOUBLE_EQ(shape->x(), 200);
    EXPECT_EQ(completions, 1);
    runtime.advance(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::isTweening(shape.get()));
    EXPECT_FALSE(Tween::anyRunning());
}

TEST(Tween, ANewTweenOfAPropertyOverwritesTheRunningOne) {
    VirtualRuntime runtime;
    runtime.stage().setFrameRate(20);
    auto shape = std::make_shared<Shape>();
    bool firstCompleted = false;
    Tween::to(shape, {{"x", 100}}, 1000, linear(0, [&] { firstCompleted = true; }));
    runtime.advance(500);
    EXPECT_NEAR(shape->x(), 50, 1e-9);
    Tween::to(shape, {{"x", -50}}, 1000, linear());
    runtime.advance(500);
    EXPECT_NEAR(shape->x(), 0, 1e-9);  // from 50 toward -50, halfway
    runtime.advance(500);
    EXPECT_DOUBLE_EQ(shape->x(), -50);
    EXPECT_FALSE(firstCompleted);
}

TEST(Tween, OtherPropertiesOfTheTargetKeepRunning) {
    VirtualRuntime runtime;
    runtime.stage().setFrameRate(20);
    auto shape = std::make_shared<Shape>();
    Tween::to(shape, {{"x", 100}, {"y", 100}}, 1000, linear());
    runtime.advance(100);
    // Takes over x alone, at about 10; y must still reach 100 at the end time of the first call.
    Tween::to(shape, {{"x", 0}}, 100, linear());
    runtime.advance(900);
    EXPECT_DOUBLE_EQ(shape->y(), 100);
    EXPECT_DOUBLE_EQ(shape->x(), 0);
}

TEST(Tween, StopsWhenTheTargetIsGoneOrKilled) {
    VirtualRuntime runtime;
    runtime.stage().setFrameRate(20);
    auto shape = std::make_shared<Shape>();
    bool completed = false;
    Tween::to(shape, {{"x", 100}}, 1000, linear(0, [&] { completed = true; }));
    runtime.advance(100);
    // Drops the test's only pointer to the shape; the completion must not run for a target that is
    // gone.
    shape.reset();
    runtime.advance(2000);
    EXPECT_FALSE(completed);

    auto other = std::make_shared<Shape>();
    Tween::to(other, {{"x", 100}}, 1000, linear(0, [&] { completed = true; }));
    runtime.advance(500);
    // A kill leaves x where it stood at 500 ms and calls no completion.
    Tween::killTweensOf(other.get());
    runtime.advance(1000);
    EXPECT_NEAR(other->x(), 50, 1e-9);
    EXPECT_FALSE(completed);
    // An unknown property name is refused by the call itself, before any time passes.
    EXPECT_THROW(Tween::to(other, {{"colour", 1}}, 10), std::invalid_argument);
}

TEST(Tween, DefaultEasingSlowsDownTowardTheEnd) {
    VirtualRuntime runtime;
    runtime.stage().setFrameRate(20);
    auto shape = std::make_shared<Shape>();
    Tween::to(shape, {{"x", 100}}, 1000);
    runtime.advance(500);
    EXPECT_DOUBLE_EQ(shape->x(), 75);  // quadratic ease-out at half time
}
