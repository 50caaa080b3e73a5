#pragma once

#include <string>
#include <string_view>

// Whether a stored heart rate was taken at rest or in training.
struct HRTypeEnum {
    static constexpr int RESTING = 0;
    static constexpr int TRAINING = 1;

    static std::string toString(int id);
    // The code of a name in any letter case; -1 for any other text.
    static int getId(std::string_view text);
};
