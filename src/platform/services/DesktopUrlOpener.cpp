#include "platform/services/DesktopUrlOpener.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

// Whether the waiting threads may still tell the loop: not once the opener is gone, and never while
// it goes, so that the runtime, which outlives the opener, is the one they post to.
struct DesktopUrlOpener::Hearing {
    std::mutex mutex;
    bool deaf = false;
};

namespace {

// Why the program's end is a failure, or none when it opened the address.
std::optional<std::string> failureOf(pid_t child, const std::string& program) {
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != child) return program + "'s end was not heard: " + std::strerror(errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (WIFEXITED(status)) return program + " ended with status " + std::to_string(WEXITSTATUS(status));
    return program + " was stopped by signal " + std::to_string(WTERMSIG(status));
}

// The loop's task that tells the outcome, and the failure, when there is one, in the trace.
std::function<void()> telling(std::string address, UrlOpener::Outcome outcome, std::optional<std::string> failure) {
    return [address = std::move(address), outcome = std::move(outcome), failure = std::move(failure)] {
        if (failure) Trace::error("the desktop could not open " + escaped(address) + ": " + escaped(*failure));
        outcome(!failure);
    };
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program)
    : _program(std::move(program)), _hearing(std::make_shared<Hearing>()) {}

DesktopUrlOpener::~DesktopUrlOpener() {
    std::lock_guard lock(_hearing->mutex);
    _hearing->deaf = true;
}

void DesktopUrlOpener::openAddress(const std::string& address, Outcome outcome) {
    Runtime& runtime = Runtime::current();
    std::string program = _program;
    std::string argument = address;
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int refusal = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        runtime.post(
            telling(address, std::move(outcome), program + " could not be started: " + std::strerror(refusal)));
        return;
    }
    std::thread([&runtime, hearing = _hearing, child, program, address, outcome = std::move(outcome)]() mutable {
        auto failure = failureOf(child, program);
        std::lock_guard lock(hearing->mutex);
        if (!hearing->deaf)
            runtime.postFromAnyThread(telling(std::move(address), std::move(outcome), std::move(failure)));
    }).detach();
}

}  // namespace platform
