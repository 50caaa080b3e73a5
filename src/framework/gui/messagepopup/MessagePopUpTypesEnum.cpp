/*
 * Turns a message type code into its name, with a fixed text for any other code.
 */
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"

std::string MessagePopUpTypesEnum::toString(uint32_t id) {
    switch (id) {
        case NOTICE: return "NOTICE";
        case WARNING: return "WARNING";
        case ERROR: return "ERROR";
        default: return "UNKNOWN MESSAGE TYPE ID!";
    }
}
