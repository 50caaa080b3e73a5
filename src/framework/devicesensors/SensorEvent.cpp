/*
 * Implements the sensor event's copy and its text form, both built from the type and the two
 * flags.
 */
#include "framework/devicesensors/SensorEvent.hpp"

SensorEvent::SensorEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

// Makes a new SensorEvent, so the copy keeps its concrete class behind the base pointer.
std::unique_ptr<platform::Event> SensorEvent::clone() const {
    return std::make_unique<SensorEvent>(type(), bubbles(), cancelable());
}

std::string SensorEvent::toString() const {
    return "[SensorEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}
