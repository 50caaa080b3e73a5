#pragma once

#include <string>
#include <string_view>

// Where a gauge's axis labels stand against its bar.
struct AxisPlacementEnum {
    static constexpr int OVER = 0;
    static constexpr int INSIDE = 1;
    static constexpr int UNDER = 2;

    static std::string toString(int id);
    // The code of a name in any letter case; -1 for any other text.
    static int getId(std::string_view name);
};
