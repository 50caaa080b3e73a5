/*
 * Runs the timer as a chain of one-shot tasks, each tick scheduling the next before its handlers
 * run, so that stop() in a handler can cancel it. _pending is set only while a tick is scheduled.
 */
#include "platform/runtime/Timer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
double sanitizedDelay(double delayMs) { return std::isfinite(delayMs) ? std::max(delayMs, 1.0) : 1.0; }
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : _runtime(Runtime::current()), _delayMs(sanitizedDelay(delayMs)), _repeatCount(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::setDelay(double delayMs) { _delayMs = sanitizedDelay(delayMs); }

void Timer::start() {
    if (_running) return;
    _running = true;
    _startMs = _runtime.getTimer();
    _ticksSinceStart = 0;
    scheduleTick();
}

void Timer::stop() {
    _running = false;
    if (_pending) {
        _runtime.cancel(*_pending);
        _pending.reset();
    }
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::scheduleTick() {
    const auto due = _startMs + static_cast<uint64_t>(std::llround((_ticksSinceStart + 1) * _delayMs));
    const uint64_t now = _runtime.getTimer();
    _pending = _runtime.schedule(static_cast<uint32_t>(due > now ? due - now : 0), [this] { onTick(); });
}

void Timer::onTick() {
    // This task is spent; clearing its id lets a filled _pending mean, after the dispatch, that
    // another tick is scheduled.
    _pending.reset();
    ++_ticksSinceStart;
    ++_currentCount;
    // The count can already be past the limit when setRepeatCount() has lowered it, hence not a
    // test for equality.
    const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (!last) scheduleTick();
    const auto alive = _lifetime.watch();
    static const Event tick(TIMER);
    dispatchEvent(tick);
    // alive() is tested first because a handler may have destroyed the timer, and then no member
    // may be read. On the last tick a filled _pending means that a handler stopped and restarted
    // the timer, so the run goes on without a completion.
    if (!alive.alive() || !last || !_running || _pending) return;
    // Cleared before the dispatch, so a completion handler can call start(), which does nothing on
    // a running timer.
    _running = false;
    static const Event complete(TIMER_COMPLETE);
    dispatchEvent(complete);
}

}  // namespace platform
