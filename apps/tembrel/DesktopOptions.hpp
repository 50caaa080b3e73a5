#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The command line of the desktop application.
struct DesktopOptions {
    // A recording of mean colours played as the camera, in place of the machine's camera. It is
    // played on the measurement console alone.
    std::optional<std::filesystem::path> csvPath;
    // Where a PNG of the screen is written every second. On the console alone the measure then starts
    // by itself and the program ends a few seconds after it; the whole application goes through its
    // tabs and ends.
    std::optional<std::filesystem::path> screenshotDir;
    // The measurement console alone, rather than the whole application.
    bool console = false;
    bool help = false;

    bool consoleAlone() const { return console || csvPath.has_value(); }

    // Throws std::invalid_argument with a message for the user.
    static DesktopOptions parse(int argc, char** argv);
    static const char* usage();
};
