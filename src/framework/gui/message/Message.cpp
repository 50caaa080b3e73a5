/*
 * Builds a user message, refusing one without an id, and prints its contents as labelled lines.
 */
#include "framework/gui/message/Message.hpp"

#include "framework/gui/message/MessageError.hpp"

Message::Message(std::string id, std::string body, int type, int priority)
    : _id(std::move(id)), _body(std::move(body)), _type(static_cast<uint32_t>(type)),
      _priority(static_cast<uint32_t>(priority)) {
    // Tests the member, since the parameter has been moved from by now.
    if (_id.empty()) throw MessageError(ErrorManager::MISSING_PARAMETER, "Id parameter cannot be null nor empty!");
}

std::string Message::toString() const {
    return "--------------- Message contents -------------\n"
           "id: " + _id + "\n"
           "type: " + std::to_string(_type) + "\n"
           "priority: " + std::to_string(_priority) + "\n"
           "body: " + _body + "\n";
}
