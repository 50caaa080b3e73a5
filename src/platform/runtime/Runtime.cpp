/*
 * Keeps the current runtime in one pointer and runs tasks behind a barrier that turns an escaping
 * exception into a trace line and a stage event. Runtimes nest: each constructor saves the
 * previous pointer and its destructor puts it back, so they must be destroyed in reverse order of
 * construction.
 */
#include "platform/runtime/Runtime.hpp"

#include "platform/runtime/Stage.hpp"
#include "platform/runtime/UncaughtErrorEvent.hpp"
#include "platform/trace/Trace.hpp"

#include <exception>
#include <stdexcept>

namespace platform {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime() : _previous(currentRuntime) {
    currentRuntime = this;
    // The derived runtime is not built yet, so the stage may only store the reference here;
    // calling a pure virtual such as schedule() has to wait.
    _stage = std::make_unique<Stage>(*this);
}

Runtime::~Runtime() {
    _stage.reset();
    currentRuntime = _previous;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

bool Runtime::hasCurrent() { return currentRuntime != nullptr; }

void Runtime::runTask(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        Trace::error(std::string("uncaught error in a handler: ") + error.what());
        tellTheStage(error.what());
    } catch (...) {
        Trace::error("uncaught non-standard exception in a handler");
        tellTheStage("a non-standard exception");
    }
}

void Runtime::tellTheStage(const std::string& text) {
    if (!currentRuntime || !currentRuntime->_stage) return;
    // A listener's own exception is only traced, not dispatched again, so a throwing listener
    // cannot set off an endless chain of events.
    try {
        currentRuntime->_stage->dispatchEvent(UncaughtErrorEvent(text));
    } catch (const std::exception& error) {
        Trace::error(std::string("uncaught error in a listener of an uncaught error: ") + error.what());
    } catch (...) {
        Trace::error("uncaught non-standard exception in a listener of an uncaught error");
    }
}

}  // namespace platform
