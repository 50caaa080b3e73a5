#pragma once

#include <string>

// Where the application was loaded from: its package (LOCAL) or over http or https.
struct AppDomainTypeEnum {
    static constexpr int LOCAL = 1;
    static constexpr int WEB_SERVER = 2;

    static std::string toString(int id);
};
