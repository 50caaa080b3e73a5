#pragma once

#include "platform/runtime/Runtime.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A runtime whose time moves only when told. Tasks run in order of due time, then of scheduling, so
// a whole measure runs in milliseconds and gives the same result every time.
class VirtualRuntime final : public Runtime {
public:
    VirtualRuntime();
    ~VirtualRuntime() override;

    uint32_t getTimer() const override { return static_cast<uint32_t>(_nowMs); }
    TaskId schedule(uint32_t delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;
    void postFromAnyThread(std::function<void()> task) override;
    void quit(int exitCode = 0) override { _exitCode = exitCode; }

    // Moves time forward by ms, running every task that falls due on the way, each at its own time.
    void advance(uint64_t ms);
    // Runs every task due now, including those they post, without moving time.
    void runUntilIdle();
    // Moves time to the next due task and runs it; false when nothing is scheduled.
    bool runNext();

    uint64_t nowMs() const { return _nowMs; }
    size_t pendingTasks() const { return _tasks.size(); }
    std::optional<int> exitRequest() const { return _exitCode; }

private:
    void drainInbox();
    void runDueUntil(uint64_t limitMs);

    uint64_t _nowMs = 0;
    uint64_t _nextSequence = 1;
    std::map<std::pair<uint64_t, uint64_t>, std::function<void()>> _tasks;  // (due, sequence)
    std::map<TaskId, std::pair<uint64_t, uint64_t>> _index;
    std::mutex _inboxMutex;
    std::vector<std::function<void()>> _inbox;
    std::optional<int> _exitCode;
};

}  // namespace platform
