/*
 * Clones a console event from its type and two flags, as the class adds no data of its own, and
 * formats them as text.
 */
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"

std::unique_ptr<platform::Event> ConsoleEvent::clone() const {
    return std::make_unique<ConsoleEvent>(type(), bubbles(), cancelable());
}

std::string ConsoleEvent::toString() const {
    return "[ConsoleEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}
