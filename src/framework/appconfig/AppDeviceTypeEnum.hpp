#pragma once

#include <string>

// The device type named by the configuration file; read and reported only.
struct AppDeviceTypeEnum {
    static constexpr int LARGE_SCREEN = 1;
    static constexpr int SMALL_SCREEN = 2;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};
