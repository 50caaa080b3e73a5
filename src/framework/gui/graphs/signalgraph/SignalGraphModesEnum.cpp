#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"

#include "platform/xml/TextUtils.hpp"

std::string SignalGraphModesEnum::toString(int id) {
    switch (id) {
    case STANDARD_MODE: return "STANDARD_MODE";
    case SIN_WAVE_1_MODE: return "SIN_WAVE_1_MODE";
    default: return "UNKNOWN MODE ID!";
    }
}

int SignalGraphModesEnum::getId(const std::string& text) {
    const std::string name = platform::asciiLowerCase(text);
    for (int id : {STANDARD_MODE, SIN_WAVE_1_MODE})
        if (name == platform::asciiLowerCase(toString(id))) return id;
    return -1;
}
