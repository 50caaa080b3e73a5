#pragma once

#include "platform/runtime/Runtime.hpp"

#include <memory>

namespace platform {

// The application's runtime over Qt's event loop. It creates the Qt application object, so it must
// be built first in main(), before any window or camera.
class QtRuntime final : public Runtime {
public:
    QtRuntime(int& argc, char** argv);
    ~QtRuntime() override;

    uint32_t getTimer() const override;
    TaskId schedule(uint32_t delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;
    void postFromAnyThread(std::function<void()> task) override;
    void quit(int exitCode = 0) override;

    // Runs the loop until quit(); gives the exit code.
    int exec();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
