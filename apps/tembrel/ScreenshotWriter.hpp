#pragma once

#include "platform/runtime/Timer.hpp"

#include <filesystem>
#include <memory>

namespace platform {
class DisplayRoot;
class Stage;
}

// Writes a PNG of the display root every second, numbered from 000, into a folder it creates.
class ScreenshotWriter {
public:
    ScreenshotWriter(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root, std::filesystem::path folder);

    void start() { _timer.start(); }
    // Writes one now, whatever the second; PlatformError when it cannot be written.
    std::filesystem::path writeOne();
    int written() const { return _written; }

private:
    platform::Stage& _stage;
    std::shared_ptr<platform::DisplayRoot> _root;
    std::filesystem::path _folder;
    platform::Timer _timer{1000};
    int _written = 0;
};
