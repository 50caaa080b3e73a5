#pragma once

#include "platform/events/Event.hpp"

#include <string>

// A failure of an HTTP client, dispatched on the client with the text of the failure.
class HttpClientErrorEvent : public platform::Event {
public:
    HttpClientErrorEvent(std::string type, std::string text, bool bubbles = true)
        : Event(std::move(type), bubbles), _text(std::move(text)) {}

    const std::string& text() const { return _text; }

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<HttpClientErrorEvent>(*this); }
    std::string toString() const override;

private:
    std::string _text;
};
