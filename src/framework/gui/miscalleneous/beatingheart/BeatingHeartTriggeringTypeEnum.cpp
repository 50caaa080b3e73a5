#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"

#include "platform/xml/TextUtils.hpp"

std::string BeatingHeartTriggeringTypeEnum::toString(int id) {
    switch (id) {
    case AUTO_TRIGGERED: return "AUTO_TRIGGERED";
    case EVENT_TRIGGERED: return "EVENT_TRIGGERED";
    default: return "UNKNOWN TRIGGERING TYPE ID!";
    }
}

int BeatingHeartTriggeringTypeEnum::getId(const std::string& text) {
    const std::string name = platform::asciiLowerCase(text);
    for (int id : {AUTO_TRIGGERED, EVENT_TRIGGERED})
        if (name == platform::asciiLowerCase(toString(id))) return id;
    return -1;
}
