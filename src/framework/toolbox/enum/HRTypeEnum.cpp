#include "framework/toolbox/enum/HRTypeEnum.hpp"

#include <algorithm>
#include <cctype>

std::string HRTypeEnum::toString(int id) {
    switch (id) {
        case RESTING: return "RESTING";
        case TRAINING: return "TRAINING";
        default: return "UNKNOWN HR TYPE!";
    }
}

int HRTypeEnum::getId(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    for (int id : {RESTING, TRAINING}) {
        if (upper == toString(id)) return id;
    }
    return -1;
}
