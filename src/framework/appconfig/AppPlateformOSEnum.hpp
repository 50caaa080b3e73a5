#pragma once

#include <string>

// The operating system the application runs on. Its unknown-code text is the context enumeration's.
struct AppPlateformOSEnum {
    static constexpr int WINDOWS = 1;
    static constexpr int MAC = 2;
    static constexpr int LINUX = 3;
    static constexpr int ANDROID = 4;
    static constexpr int IOS = 5;
    static constexpr int QNX = 6;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};
