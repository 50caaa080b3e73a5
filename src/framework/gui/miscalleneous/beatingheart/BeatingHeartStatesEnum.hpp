#pragma once

#include <string>

struct BeatingHeartStatesEnum {
    static constexpr unsigned STANDBY = 0;
    static constexpr unsigned BEATING = 1;
    static constexpr unsigned FREEZED = 2;

    // "UNKNOWN STATE ID!" for any other value.
    static std::string toString(unsigned id);
};
