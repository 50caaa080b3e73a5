/*
 * Names the plot modes through a switch; SignalGraphSettings::toString prints the result.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphPlotModesEnum.hpp"

std::string SignalGraphPlotModesEnum::toString(int id) {
    switch (id) {
    case SINGLE_DATA_POINT_MODE: return "SINGLE_DATA_POINT_MODE";
    case MULTIPLE_DATA_POINTS_MODE: return "MULTIPLE_DATA_POINTS_MODE";
    default: return "UNKNOWN MODE ID!";
    }
}
