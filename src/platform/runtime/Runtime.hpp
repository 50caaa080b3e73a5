#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Stage;

using TaskId = uint64_t;

// The one event loop that all of the system's code runs on. Exactly one runtime is current at a
// time: the application's, or a test's virtual one. Tasks run one at a time on the loop's thread; an
// exception that escapes a task ends that task only: it is written to stderr, told to the stage
// (UncaughtErrorEvent) and the loop goes on.
class Runtime {
public:
    Runtime();
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    // Milliseconds since the runtime started.
    virtual uint32_t getTimer() const = 0;

    // Runs the task on the loop once delayMs have passed, after every task already due at that time.
    virtual TaskId schedule(uint32_t delayMs, std::function<void()> task) = 0;
    // Forgets a task that has not run yet; an unknown or finished task is ignored.
    virtual void cancel(TaskId id) = 0;
    // Runs the task on the loop as soon as possible, never inside the call.
    TaskId post(std::function<void()> task) { return schedule(0, std::move(task)); }
    // The only member that may be called from another thread.
    virtual void postFromAnyThread(std::function<void()> task) = 0;

    // Stops the loop's run (the application's exit); a virtual runtime records the request.
    virtual void quit(int exitCode = 0) = 0;

    Stage& stage() { return *_stage; }

protected:
    // Runs one task with the loop's exception rule.
    static void runTask(const std::function<void()>& task);

private:
    static void tellTheStage(const std::string& text);

    std::unique_ptr<Stage> _stage;
    Runtime* _previous;
};

}  // namespace platform
