#include "platform/camera/ActivityEvent.hpp"

namespace platform {

ActivityEvent::ActivityEvent(bool activating, std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), _activating(activating) {}

std::unique_ptr<Event> ActivityEvent::clone() const {
    return std::make_unique<ActivityEvent>(_activating, type(), bubbles(), cancelable());
}

std::string ActivityEvent::toString() const {
    return "[ActivityEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " activating=" + (_activating ? "true" : "false") + "]";
}

}  // namespace platform
