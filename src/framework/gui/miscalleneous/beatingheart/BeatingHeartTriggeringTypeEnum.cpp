#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"

#include <algorithm>
#include <cctype>

std::string BeatingHeartTriggeringTypeEnum::toString(int id) {
    switch (id) {
    case AUTO_TRIGGERED: return "AUTO_TRIGGERED";
    case EVENT_TRIGGERED: return "EVENT_TRIGGERED";
    default: return "UNKNOWN TRIGGERING TYPE ID!";
    }
}

int BeatingHeartTriggeringTypeEnum::getId(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "AUTO_TRIGGERED") return AUTO_TRIGGERED;
    if (upper == "EVENT_TRIGGERED") return EVENT_TRIGGERED;
    return -1;
}
