#pragma once

#include <string>

// The graph modes.
struct SignalGraphModesEnum {
    static constexpr int STANDARD_MODE = 0;
    static constexpr int SIN_WAVE_1_MODE = 1;

    // The constant's name; "UNKNOWN MODE ID!" for any other id.
    static std::string toString(int id);
    // The id of a name, compared upper-cased; -1 when unknown.
    static int getId(const std::string& text);
};
