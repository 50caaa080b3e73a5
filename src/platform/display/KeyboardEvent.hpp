#pragma once

#include "platform/events/Event.hpp"

#include <cstdint>

namespace platform {

// A key pressed or let go, sent on the display root. The hardware back key of a phone is BACK; the
// desktop window sends it for Escape.
class KeyboardEvent : public Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    static constexpr uint32_t BACK = 0x01000001;
    static constexpr uint32_t MENU = 0x01000002;
    static constexpr uint32_t ENTER = 13;

    KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0)
        : Event(std::move(type), false, true), _keyCode(keyCode), _charCode(charCode) {}

    uint32_t keyCode() const { return _keyCode; }
    // The Unicode character typed, 0 for keys without one.
    uint32_t charCode() const { return _charCode; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

private:
    uint32_t _keyCode;
    uint32_t _charCode;
};

}  // namespace platform
