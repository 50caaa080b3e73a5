/*
 * Adds a code and a level to an event and carries them into its copies and its text form.
 */
#include "platform/camera/StatusEvent.hpp"

namespace platform {

StatusEvent::StatusEvent(std::string code, std::string level, std::string type)
    : Event(std::move(type)), _code(std::move(code)), _level(std::move(level)) {}

std::unique_ptr<Event> StatusEvent::clone() const {
    // Passes type() on, as the copy would otherwise get the default STATUS.
    return std::make_unique<StatusEvent>(_code, _level, type());
}

std::string StatusEvent::toString() const {
    return "[StatusEvent type=\"" + type() + "\" code=\"" + _code + "\" level=\"" + _level + "\"]";
}

}  // namespace platform
