/*
 * Turns the command line into a DesktopOptions in one pass from left to right. An option given
 * twice keeps its last value, and a bad one ends the parse with an exception whose text is meant
 * for the user.
 */
#include "DesktopOptions.hpp"

#include <stdexcept>
#include <string_view>

DesktopOptions DesktopOptions::parse(int argc, char** argv) {
    DesktopOptions options;
    // Starts at 1, since argv[0] is the program's name. Arguments that match no option and do not
    // begin with two dashes are passed over without an error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option: in "--csv
        // a.csv --console", i goes from 1 to 2 here, and the loop continues at 3. The argument
        // after the option is taken whatever it looks like.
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
    // The adjacent literals join into one static string, which the caller must not free. An option
    // added to parse needs its lines here.
    return "usage: tembrel [--console] [--csv FILE] [--screenshots DIR]\n"
           "  without options    the whole application, on the machine's camera\n"
           "  --console          the measurement console alone\n"
           "  --csv FILE         play a recording of mean colours (time,R,G,B) as the camera, in the whole\n"
           "                     application or, with --console, in the console alone\n"
           "  --screenshots DIR  write PNG pictures of the screen into DIR and end by itself: the whole\n"
           "                     application with --csv walks a user's journey (two measures, the check-up,\n"
           "                     save, the history and its detail, sideways and upright, settings, help),\n"
           "                     with a picture at each step; without --csv it tours the tabs; the console\n"
           "                     alone writes one every second, starts the measure by itself, closes its\n"
           "                     pop-ups as a person would and ends a few seconds after the measure\n";
}
