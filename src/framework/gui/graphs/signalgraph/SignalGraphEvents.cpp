/*
 * Builds the wrap event once, on the first call, and hands out that same instance by reference
 * from then on.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphEvents.hpp"

const platform::Event& SignalGraphEvents::END_OF_TIMELINE_EVENT() {
    static const platform::Event event(END_OF_TIMELINE, true, false);
    return event;
}

std::string SignalGraphEvents::toString() {
    return "--------------- SignalGraph custom Events list -------------\nEND_OF_TIMELINE_EVENT: " +
           END_OF_TIMELINE_EVENT().toString() + "\n";
}
