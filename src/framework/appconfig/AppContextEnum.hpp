#pragma once

#include <string>

// Where the application runs: MOBILE is the phone application.
struct AppContextEnum {
    static constexpr int BROWSER_PLUGIN = 1;
    static constexpr int DESKTOP_RUNTIME = 2;
    static constexpr int MOBILE = 3;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};
