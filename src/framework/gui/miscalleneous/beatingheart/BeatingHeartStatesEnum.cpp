/*
 * Names the heart's states for text output, with a fixed text for unknown numbers.
 */
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartStatesEnum.hpp"

std::string BeatingHeartStatesEnum::toString(unsigned id) {
    switch (id) {
    case STANDBY: return "STANDBY";
    case BEATING: return "BEATING";
    case FREEZED: return "FREEZED";
    default: return "UNKNOWN STATE ID!";
    }
}
