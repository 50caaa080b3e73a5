#pragma once

#include <memory>

namespace platform {
class DisplayRoot;
}

// A console screen run by a synthetic measure, until the real console drives these widgets: the
// watch-like body, the graph screen with a sine curve at a steady rate, the heart-rate box with its
// beating heart, the two message boxes and the time bar. A measure takes 30 s after 3 s of finger
// detection and calibration, then the screen starts again.
class ConsoleDemo {
public:
    explicit ConsoleDemo(platform::DisplayRoot& root, bool beepWithPulse);
    ~ConsoleDemo();
    ConsoleDemo(const ConsoleDemo&) = delete;
    ConsoleDemo& operator=(const ConsoleDemo&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
