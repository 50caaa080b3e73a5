#pragma once

#include <string>

// How the curve moves across the graph area.
struct SignalGraphDisplayModesEnum {
    static constexpr int LEFTSCROLL_MODE = 0;
    static constexpr int LOOPBACK_MODE = 1;

    // The constant's name; "UNKNOWN MODE ID!" for any other id.
    static std::string toString(int id);
};
