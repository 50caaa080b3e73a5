#pragma once

#include "platform/runtime/Timer.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class DisplayRoot;
class QtNativeAlert;
class Stage;
}  // namespace platform

// Writes PNG pictures of the display root, numbered from 000, into a folder it creates: one every second
// once started, or one whenever asked. Each shows what a person sees: the screen, with the native alerts
// open over it when their backend is given.
class ScreenshotWriter {
public:
    ScreenshotWriter(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root, std::filesystem::path folder,
                     const platform::QtNativeAlert* alerts = nullptr);

    void start() { _timer.start(); }
    // Writes one now, "tembrel-NNN.png", or "tembrel-NNN-label.png" with a label; PlatformError when it
    // cannot be written.
    std::filesystem::path writeOne(const std::string& label = "");
    int written() const { return _written; }

private:
    platform::Stage& _stage;
    std::shared_ptr<platform::DisplayRoot> _root;
    std::filesystem::path _folder;
    const platform::QtNativeAlert* _alerts;
    platform::Timer _timer{1000};
    int _written = 0;
};
