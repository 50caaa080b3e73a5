/*
 * Turns a parameter box state number into its name, with a fixed text for unknown numbers.
 */
#include "framework/gui/parameterbox/ParameterBoxStatesEnum.hpp"

std::string ParameterBoxStatesEnum::toString(int id) {
    switch (id) {
    case INITIAL: return "INITIAL";
    case CALIBRATING: return "CALIBRATING";
    case SEARCHING: return "SEARCHING";
    case RUNNING: return "RUNNING";
    default: return "UNKNOWN STATE ID!";
    }
}
