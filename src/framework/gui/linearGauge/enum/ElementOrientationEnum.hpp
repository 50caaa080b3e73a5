#pragma once

#include <string>
#include <string_view>

// The direction a gauge's bar runs in.
struct ElementOrientationEnum {
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    static std::string toString(int id);
    // The code of a name in any letter case; -1 for any other text.
    static int getId(std::string_view name);
};
