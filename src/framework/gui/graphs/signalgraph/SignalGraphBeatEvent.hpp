#pragma once

#include "platform/events/Event.hpp"

// Sent on the application bus at the visual tops and bottoms of the drawn curve.
class SignalGraphBeatEvent : public platform::Event {
public:
    static inline const std::string SIGNAL_TOP = "SignalTop";
    static inline const std::string SIGNAL_BOTTOM = "SignalBottom";

    explicit SignalGraphBeatEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SignalGraphBeatEvent>(*this); }
    std::string toString() const override;
};
