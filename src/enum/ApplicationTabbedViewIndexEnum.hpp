#pragma once

#include <string>

// The position of each tab in the tab bar.
struct ApplicationTabbedViewIndexEnum {
    static constexpr int HELP = 0;
    static constexpr int HISTORY = 1;
    static constexpr int MEASURE = 2;
    static constexpr int CHECKUP = 3;
    static constexpr int SETTINGS = 4;

    // "HELP" ... "SETTINGS"; "UNKNOWN TAB INDEX!" for any other value.
    static std::string toString(int index);
};
