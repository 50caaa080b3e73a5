#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

// The application's own notices on the bus: the release of the hardware back key while the
// application may not quit, for the sub-page that is open.
class ApplicationEvent : public platform::Event {
public:
    static inline const std::string BACKBUTTON_KEY_UP = "BackButtonKeyUp";

    explicit ApplicationEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;
};
