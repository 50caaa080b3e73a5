#pragma once

#include <string>

struct PulseParameterBoxStatesEnum {
    static constexpr int INITIAL = 0;
    static constexpr int CALIBRATING = 1;
    static constexpr int SEARCHING = 2;
    static constexpr int RUNNING = 3;
    static constexpr int FREEZED = 4;

    // "UNKNOWN STATE ID!" for any other value.
    static std::string toString(int id);
};
