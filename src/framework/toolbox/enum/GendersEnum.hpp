#pragma once

#include <string>
#include <string_view>

// The user's gender, as the profile stores it and the measurement conditions report it.
struct GendersEnum {
    static constexpr int MALE = 0;
    static constexpr int FEMALE = 1;

    static std::string toString(int id);
    // The code of "M" or "F", compared exactly; -1 for any other text.
    static int getId(std::string_view text);
};
