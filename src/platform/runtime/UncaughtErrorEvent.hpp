#pragma once

#include "platform/events/Event.hpp"

#include <string>

namespace platform {

// Sent on the stage when an exception escapes a task of the loop, after it is written to the trace: for
// the one who started a piece of work made of many tasks and must learn that it stopped half-way.
class UncaughtErrorEvent : public Event {
public:
    static inline const std::string UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::string text) : Event(UNCAUGHT_ERROR), _text(std::move(text)) {}

    // The exception's own text.
    const std::string& text() const { return _text; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<UncaughtErrorEvent>(*this); }

private:
    std::string _text;
};

}  // namespace platform
