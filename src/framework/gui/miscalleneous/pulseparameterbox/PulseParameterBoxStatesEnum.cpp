/*
 * Names the heart-rate box's stages for text output, including the frozen one; other numbers get a
 * fixed text.
 */
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBoxStatesEnum.hpp"

std::string PulseParameterBoxStatesEnum::toString(int id) {
    switch (id) {
    case INITIAL: return "INITIAL";
    case CALIBRATING: return "CALIBRATING";
    case SEARCHING: return "SEARCHING";
    case RUNNING: return "RUNNING";
    case FREEZED: return "FREEZED";
    default: return "UNKNOWN STATE ID!";
    }
}
