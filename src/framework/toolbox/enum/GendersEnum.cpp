/*
 * Converts gender codes to letters and back; getId searches through toString.
 */
#include "framework/toolbox/enum/GendersEnum.hpp"

std::string GendersEnum::toString(int id) {
    switch (id) {
        case MALE: return "M";
        case FEMALE: return "F";
        default: return "UNKNOWN GENDER ID!";
    }
}

int GendersEnum::getId(std::string_view text) {
    // A new code must be listed here to be found.
    for (int id : {MALE, FEMALE}) {
        if (text == toString(id)) return id;
    }
    return -1;
}
