#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The command line of the desktop application.
struct DesktopOptions {
    // A recording of mean colours played as the camera, in place of the machine's camera, for the whole
    // application or the console alone.
    std::optional<std::filesystem::path> csvPath;
    // Where PNG pictures of the screen are written in a run that ends by itself. On the console alone
    // one every second, the measure starting by itself, its pop-ups closed as a person would close them
    // and the program ending a few seconds after the measure; on the whole application one at each step
    // of a user's journey on the recording (measures, check-up, save, history, settings, help), or of a
    // tour of the tabs without one.
    std::optional<std::filesystem::path> screenshotDir;
    // The measurement console alone, rather than the whole application.
    bool console = false;
    bool help = false;

    bool consoleAlone() const { return console; }

    // Throws std::invalid_argument with a message for the user.
    static DesktopOptions parse(int argc, char** argv);
    static const char* usage();
};
