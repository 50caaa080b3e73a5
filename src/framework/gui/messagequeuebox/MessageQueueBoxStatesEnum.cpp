/*
 * Names the box states for text output; the box's starting -1 falls to the default.
 */
#include "framework/gui/messagequeuebox/MessageQueueBoxStatesEnum.hpp"

std::string MessageQueueBoxStatesEnum::toString(int id) {
    switch (id) {
    case EMPTY: return "EMPTY";
    case RUNNING: return "RUNNING";
    case FREEZED: return "FREEZED";
    default: return "UNKNOWN STATE ID!";
    }
}
