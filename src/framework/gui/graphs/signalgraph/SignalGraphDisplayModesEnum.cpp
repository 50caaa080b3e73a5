/*
 * Names the display modes through a switch; SignalGraphSettings::toString prints the result.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphDisplayModesEnum.hpp"

std::string SignalGraphDisplayModesEnum::toString(int id) {
    switch (id) {
    case LEFTSCROLL_MODE: return "LEFTSCROLL_MODE";
    case LOOPBACK_MODE: return "LOOPBACK_MODE";
    default: return "UNKNOWN MODE ID!";
    }
}
