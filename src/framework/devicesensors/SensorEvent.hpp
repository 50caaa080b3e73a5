/*
 * Defines the event carrying a sensor's permission answer; the answer lies in the event type
 * alone, with no further data.
 */
#pragma once

#include "platform/events/Event.hpp"

// A sensor's answer to a permission request.
class SensorEvent final : public platform::Event {
public:
    static inline const std::string AUTHORIZED = "Authorized";
    static inline const std::string NOTAUTHORIZED = "Not_Authorized";

    // By default the event neither bubbles nor can be cancelled.
    explicit SensorEvent(std::string type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;
};
