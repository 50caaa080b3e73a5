#pragma once

#include <string>
#include <string_view>

// The kinds of series a line chart builds from its records.
struct FilterSerieTypeEum {
    static constexpr int YEAR = 1;
    static constexpr int MONTH = 2;
    static constexpr int WEEK = 3;
    static constexpr int DAY = 4;
    static constexpr int LAST = 5;

    static std::string toString(int id);
    // The code of a name in any letter case; -1 for any other text.
    static int getId(std::string_view name);
};
