#pragma once

class HealthSensorConsole;

namespace platform {
class DisplayRoot;
}

// The start button of the camera console, pressed as a finger would where it stands on the screen,
// for runs where nobody is there to press it.
class ConsoleStartButton {
public:
    ConsoleStartButton() = delete;

    // Whether the console shows its start button where a finger can press it.
    static bool offered(HealthSensorConsole* console, platform::DisplayRoot& root);
    // false while the console offers no start.
    static bool press(HealthSensorConsole* console, platform::DisplayRoot& root);
};
