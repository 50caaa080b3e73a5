#pragma once

#include <string>

struct MessageQueueBoxStatesEnum {
    static constexpr int EMPTY = 0;
    static constexpr int RUNNING = 1;
    static constexpr int FREEZED = 2;

    // "UNKNOWN STATE ID!" for any other value.
    static std::string toString(int id);
};
