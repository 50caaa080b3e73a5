#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/events/LifetimeToken.hpp"
#include "platform/runtime/Runtime.hpp"

#include <optional>

namespace platform {

// A repeating timer on the current runtime.
// - Every tick first adds one to currentCount, then sends TIMER; currentCount is readable during it.
// - With a repeat count N > 0, the N-th tick is followed, after its handlers ran, by one
//   TIMER_COMPLETE; calling stop() during that last tick cancels the completion. A repeat count of 0
//   ticks until stopped.
// - stop() keeps the count; start() goes on from it; reset() stops and sets the count to 0.
// - Ticks fall at whole periods after start(), without drift. The timer may be destroyed by one of
//   its own handlers.
class Timer final : public EventDispatcher {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();

    bool running() const { return _running; }
    int currentCount() const { return _currentCount; }
    double delay() const { return _delayMs; }
    // A new delay applies from the next start.
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int repeatCount) { _repeatCount = repeatCount; }

private:
    void scheduleTick();
    void onTick();

    Runtime& _runtime;
    double _delayMs;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    std::optional<TaskId> _pending;
    uint64_t _startMs = 0;
    uint64_t _ticksSinceStart = 0;
    LifetimeToken _lifetime;
};

}  // namespace platform
