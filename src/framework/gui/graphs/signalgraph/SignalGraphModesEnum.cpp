#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"

#include <algorithm>
#include <cctype>

std::string SignalGraphModesEnum::toString(int id) {
    switch (id) {
    case STANDARD_MODE: return "STANDARD_MODE";
    case SIN_WAVE_1_MODE: return "SIN_WAVE_1_MODE";
    default: return "UNKNOWN MODE ID!";
    }
}

int SignalGraphModesEnum::getId(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (upper == "STANDARD_MODE") return STANDARD_MODE;
    if (upper == "SIN_WAVE_1_MODE") return SIN_WAVE_1_MODE;
    return -1;
}
