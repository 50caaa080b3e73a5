#include "DesktopOptions.hpp"

#include <stdexcept>
#include <string_view>

DesktopOptions DesktopOptions::parse(int argc, char** argv) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(argument) + " needs a value");
            return argv[++i];
        };
        if (argument == "--csv")
            options.csvPath = value();
        else if (argument == "--screenshots")
            options.screenshotDir = value();
        else if (argument == "--console")
            options.console = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        // Qt reads its own options (such as -platform) from the same command line.
        else if (argument.starts_with("--"))
            throw std::invalid_argument("unknown option " + std::string(argument));
    }
    return options;
}

const char* DesktopOptions::usage() {
    return "usage: tembrel [--console] [--csv FILE] [--screenshots DIR]\n"
           "  without options    the whole application, on the machine's camera\n"
           "  --console          the measurement console alone, on the machine's camera\n"
           "  --csv FILE         the console alone, playing a recording of mean colours (time,R,G,B)\n"
           "                     as the camera\n"
           "  --screenshots DIR  write a PNG of the screen every second; the console starts the measure\n"
           "                     by itself and ends a few seconds after it, the whole application shows\n"
           "                     each tab in turn and ends\n";
}
