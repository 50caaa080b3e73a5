/*
 * Builds the box's "freezed" event and dumps it as text.
 */
#include "framework/gui/messagequeuebox/MessageQueueBoxEvents.hpp"

const platform::Event& MessageQueueBoxEvents::FREEZED_EVENT() {
    // Built on the first call, then shared by later ones.
    static const platform::Event event(FREEZED, true, false);
    return event;
}

std::string MessageQueueBoxEvents::toString() {
    return "--------------- MessageQueueBox custom Events list -------------\nFREEZED_EVENT: " +
           FREEZED_EVENT().toString() + "\n";
}
