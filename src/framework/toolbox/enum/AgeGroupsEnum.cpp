/*
 * Converts age band codes to texts and back. getId compares against toString, so each text is
 * written only once.
 */
#include "framework/toolbox/enum/AgeGroupsEnum.hpp"

std::string AgeGroupsEnum::toString(int id) {
    switch (id) {
        case A0_18: return "0-18";
        case A19_35: return "19-35";
        case A36_50: return "36-50";
        case A51_64: return "51-64";
        case A65_PLUS: return "65+";
        default: return "UNKNOWN AGE GROUP ID!";
    }
}

int AgeGroupsEnum::getId(std::string_view text) {
    // Relies on the codes being consecutive from A0_18 to A65_PLUS.
    for (int id = A0_18; id <= A65_PLUS; ++id) {
        if (text == toString(id)) return id;
    }
    return -1;
}
