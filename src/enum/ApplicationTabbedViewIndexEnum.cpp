/*
 * Maps a tab position to its constant's name through one switch, so 2 gives MEASURE and 5 the
 * fallback.
 */
#include "enum/ApplicationTabbedViewIndexEnum.hpp"

std::string ApplicationTabbedViewIndexEnum::toString(int index) {
    switch (index) {
        case HELP: return "HELP";
        case HISTORY: return "HISTORY";
        case MEASURE: return "MEASURE";
        case CHECKUP: return "CHECKUP";
        case SETTINGS: return "SETTINGS";
        default: return "UNKNOWN TAB INDEX!";
    }
}
