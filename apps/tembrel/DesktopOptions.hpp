#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The command line of the desktop application.
struct DesktopOptions {
    // A recording of mean colours played as the camera, in place of the machine's camera.
    std::optional<std::filesystem::path> csvPath;
    // Where a PNG of the screen is written every second; the measure then starts by itself and the
    // application ends a few seconds after it.
    std::optional<std::filesystem::path> screenshotDir;
    bool help = false;

    // Throws std::invalid_argument with a message for the user.
    static DesktopOptions parse(int argc, char** argv);
    static const char* usage();
};
