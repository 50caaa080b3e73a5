/*
 * Formats a beat event as one bracketed line with its type and flags.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphBeatEvent.hpp"

std::string SignalGraphBeatEvent::toString() const {
    return "[SignalGraphBeatEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}
