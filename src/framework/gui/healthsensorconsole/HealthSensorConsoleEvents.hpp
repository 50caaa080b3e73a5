#pragma once

#include "platform/events/Event.hpp"

// The console's own events, sent on the console itself: shared constants, bubbling, carrying no data.
struct HealthSensorConsoleEvents {
    static const platform::Event CONSOLE_LOADING_COMPLETED_EVENT;
    // Sent on a release of an active help button; no console of this system has one.
    static const platform::Event SHOW_GUIDELINES_EVENT;
    static const platform::Event CONSOLE_END_OF_MEASURE_EVENT;
    static const platform::Event CONSOLE_READY_FOR_NEXT_RUN_EVENT;
};
