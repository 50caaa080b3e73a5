/*
 * Implements cancellation, copying and a readable form of events.
 */
#include "platform/events/Event.hpp"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}

void Event::preventDefault() const {
    if (_cancelable) _defaultPrevented = true;
}

std::unique_ptr<Event> Event::clone() const {
    // Goes through the copy constructor, so the clone starts undelivered. A subclass that does not
    // override this is cut down to a plain Event.
    return std::make_unique<Event>(*this);
}

std::string Event::toString() const {
    return "[Event type=\"" + _type + "\" bubbles=" + (_bubbles ? "true" : "false") +
           " cancelable=" + (_cancelable ? "true" : "false") + "]";
}

}  // namespace platform
