/*
 * Takes a page button's click from the page to whoever handles it. The type and the text are fixed
 * at construction and can only be read.
 */
#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

// The click of a "button" element of a content page, carrying the element's data text.
class PagedListButtonEvent : public platform::Event {
public:
    static inline const std::string BUTTON_CLICK = "ButtonClick";

    explicit PagedListButtonEvent(std::string type, std::string dataString = "", bool bubbles = false,
                                  bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), _dataString(std::move(dataString)) {}

    const std::string& dataString() const { return _dataString; }

    // Copies the whole derived object, so a receiver of the clone can still cast it to this type
    // and read the text.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<PagedListButtonEvent>(*this); }
    std::string toString() const override {
        return "[PagedListButtonEvent type=\"" + type() + "\" dataString=\"" + _dataString +
               "\" bubbles=" + (bubbles() ? "true" : "false") + " cancelable=" + (cancelable() ? "true" : "false") +
               "]";
    }

private:
    std::string _dataString;
};
