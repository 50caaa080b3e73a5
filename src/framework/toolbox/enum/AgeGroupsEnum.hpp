#pragma once

#include <string>
#include <string_view>

// The user's age band; no band has the code 0.
struct AgeGroupsEnum {
    static constexpr int A0_18 = 1;
    static constexpr int A19_35 = 2;
    static constexpr int A36_50 = 3;
    static constexpr int A51_64 = 4;
    static constexpr int A65_PLUS = 5;

    static std::string toString(int id);
    // The code of a band's text ("0-18" ... "65+"), compared exactly; -1 for any other text.
    static int getId(std::string_view text);
};
