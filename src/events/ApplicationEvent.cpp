/*
 * Copies an event by rebuilding it from its type and two flags, and writes those same three values
 * as text.
 */
#include "events/ApplicationEvent.hpp"

std::unique_ptr<platform::Event> ApplicationEvent::clone() const {
    return std::make_unique<ApplicationEvent>(type(), bubbles(), cancelable());
}

std::string ApplicationEvent::toString() const {
    return std::string("[ApplicationEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}
