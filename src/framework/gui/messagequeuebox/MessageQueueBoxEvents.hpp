#pragma once

#include "platform/events/Event.hpp"

#include <string>

struct MessageQueueBoxEvents {
    // Sent on the box, bubbling, once its last message has stayed one full period on a frozen box.
    static const platform::Event& FREEZED_EVENT();
    static inline const std::string FREEZED = "freezed";

    static std::string toString();
};
