/*
 * Simulates the loop over a map sorted by due time and then sequence number, so tasks due together
 * run in the order they were scheduled. A second map leads from a task's id to its key, and the
 * two must change together. Other threads touch only the inbox, under its mutex; its tasks enter
 * the schedule when the loop drains it.
 */
#include "platform/runtime/VirtualRuntime.hpp"

#include "platform/runtime/Stage.hpp"

namespace platform {

VirtualRuntime::VirtualRuntime() { stage().start(); }

VirtualRuntime::~VirtualRuntime() {
    // The display tree's widgets hold timers on this runtime: they go while it can still cancel them.
    stage().setDisplayRoot(nullptr);
    // The base class destroys the stage only after this class's task maps are gone, and a stage
    // still running would then call cancel(). It has to be stopped here.
    stage().stop();
}

TaskId VirtualRuntime::schedule(uint32_t delayMs, std::function<void()> task) {
    const TaskId id = _nextSequence++;
    const auto key = std::make_pair(_nowMs + delayMs, id);
    _tasks.emplace(key, std::move(task));
    _index.emplace(id, key);
    return id;
}

void VirtualRuntime::cancel(TaskId id) {
    auto found = _index.find(id);
    if (found == _index.end()) return;
    _tasks.erase(found->second);
    _index.erase(found);
}

void VirtualRuntime::postFromAnyThread(std::function<void()> task) {
    std::lock_guard lock(_inboxMutex);
    _inbox.push_back(std::move(task));
}

void VirtualRuntime::drainInbox() {
    std::vector<std::function<void()>> arrived;
    {
        std::lock_guard lock(_inboxMutex);
        // The swap keeps the lock short; a task that arrives after it waits for the next drain.
        arrived.swap(_inbox);
    }
    for (auto& task : arrived) schedule(0, std::move(task));
}

void VirtualRuntime::runDueUntil(uint64_t limitMs) {
    for (;;) {
        drainInbox();
        if (_tasks.empty() || _tasks.begin()->first.first > limitMs) return;
        auto first = _tasks.begin();
        if (first->first.first > _nowMs) _nowMs = first->first.first;
        // The task leaves both maps before it runs, so it may schedule others or cancel its own id
        // without disturbing the function being executed.
        auto task = std::move(first->second);
        _index.erase(first->first.second);
        _tasks.erase(first);
        runTask(task);
    }
}

void VirtualRuntime::advance(uint64_t ms) {
    const uint64_t target = _nowMs + ms;
    runDueUntil(target);
    // With tasks due at 10 and 30, advance(20) from 0 runs the first at 10 and still ends at 20.
    _nowMs = target;
}

// A task that always posts another without delay keeps this from returning.
void VirtualRuntime::runUntilIdle() { runDueUntil(_nowMs); }

bool VirtualRuntime::runNext() {
    drainInbox();
    if (_tasks.empty()) return false;
    auto first = _tasks.begin();
    if (first->first.first > _nowMs) _nowMs = first->first.first;
    auto task = std::move(first->second);
    _index.erase(first->first.second);
    _tasks.erase(first);
    runTask(task);
    return true;
}

}  // namespace platform
