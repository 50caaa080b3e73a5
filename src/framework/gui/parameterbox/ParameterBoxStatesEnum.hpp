#pragma once

#include <string>

struct ParameterBoxStatesEnum {
    static constexpr int INITIAL = 0;
    static constexpr int CALIBRATING = 1;
    static constexpr int SEARCHING = 2;
    static constexpr int RUNNING = 3;

    // "UNKNOWN STATE ID!" for any other value.
    static std::string toString(int id);
};
