#pragma once

#include <string>

// The application environment; the texts users see for errors depend on it.
struct AppEnvEnum {
    static constexpr int DEVELOPMENT = 1;
    static constexpr int TESTING = 2;
    static constexpr int ALPHA_TESTING = 3;
    static constexpr int ALPHA = 4;
    static constexpr int STAGING = 5;
    static constexpr int PRODUCTION = 6;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};
