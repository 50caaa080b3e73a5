// Which mode a command line starts, and the command lines refused with a message.
#include "DesktopOptions.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds the argument count and array that a program start hands to main, with the program name at
// index 0. The pointers lead into the strings of the by-value parameter, so they hold only until
// this function returns.
DesktopOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tembrel");
    std::vector<char*> argv;
    // Taken only after the insertion above, which shifts or reallocates the strings and would
    // leave earlier pointers stale.
    for (auto& argument : arguments) argv.push_back(argument.data());
    return DesktopOptions::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(DesktopOptions, ChoosesTheWholeApplicationUnlessTheConsoleIsAskedFor) {
    struct Case {
        std::vector<std::string> arguments;
        bool consoleAlone;
        bool screenshots;
    };
    const Case cases[] = {
        {{}, false, false},
        {{"--screenshots", "shots"}, false, true},
        {{"--console"}, true, false},
        {{"--console", "--screenshots", "shots"}, true, true},
        {{"--csv", "PPG.csv"}, false, false},
        {{"--csv", "PPG.csv", "--screenshots", "shots"}, false, true},
        {{"--console", "--csv", "PPG.csv"}, true, false},
        // Qt's own options pass by.
        {{"-platform", "offscreen"}, false, false},
    };
    for (const auto& entry : cases) {
        const auto options = parse(entry.arguments);
        const auto line = ::testing::PrintToString(entry.arguments);
        EXPECT_EQ(options.consoleAlone(), entry.consoleAlone) << line;
        // Only the presence of a directory is compared here, not its text.
        EXPECT_EQ(options.screenshotDir.has_value(), entry.screenshots) << line;
    }
}

TEST(DesktopOptions, RefusesAnUnknownOptionAndAMissingValue) {
    // The first element spells out its type because the type of the list is deduced from it; the
    // bare braces after it then convert. The last case shows that a valid option in front does not
    // excuse a missing value at the end.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--camera"}, {"--csv"}, {"--console", "--screenshots"}})
        EXPECT_THROW(parse(arguments), std::invalid_argument) << ::testing::PrintToString(arguments);
}

}  // namespace
