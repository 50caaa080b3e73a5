#include "framework/toolbox/enum/HRTypeEnum.hpp"

#include "platform/xml/TextUtils.hpp"

std::string HRTypeEnum::toString(int id) {
    switch (id) {
        case RESTING: return "RESTING";
        case TRAINING: return "TRAINING";
        default: return "UNKNOWN HR TYPE!";
    }
}

int HRTypeEnum::getId(std::string_view text) {
    const std::string name = platform::asciiLowerCase(text);
    for (int id : {RESTING, TRAINING}) {
        if (name == platform::asciiLowerCase(toString(id))) return id;
    }
    return -1;
}
