#pragma once

#include <string>

struct BeatingHeartTriggeringTypeEnum {
    static constexpr int AUTO_TRIGGERED = 0;
    static constexpr int EVENT_TRIGGERED = 1;

    // "UNKNOWN TRIGGERING TYPE ID!" for any other value.
    static std::string toString(int id);
    // The id of a name, compared upper-cased; -1 when unknown.
    static int getId(const std::string& text);
};
