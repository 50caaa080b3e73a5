/*
 * Dumps a message as its id, type name and body.
 */
#include "framework/gui/messagequeuebox/QueueBoxMessage.hpp"

std::string QueueBoxMessage::toString() const {
    return "id: " + id() + "\ntype: " + MessageTypesEnum::toString(type()) + "\nbody: " + body() + "\n";
}
