#pragma once

#include <string>

// Data points drawn per display frame; the graph always draws one.
struct SignalGraphPlotModesEnum {
    static constexpr int SINGLE_DATA_POINT_MODE = 0;
    static constexpr int MULTIPLE_DATA_POINTS_MODE = 1;

    // The constant's name; "UNKNOWN MODE ID!" for any other id.
    static std::string toString(int id);
};
