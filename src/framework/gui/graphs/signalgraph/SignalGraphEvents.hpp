#pragma once

#include "platform/events/Event.hpp"

#include <string>

struct SignalGraphEvents {
    static inline const std::string END_OF_TIMELINE = "endOfTimeLine";
    // Sent on the graph, bubbling, at each wrap of the loop-back display.
    static const platform::Event& END_OF_TIMELINE_EVENT();
    static std::string toString();
};
