#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

namespace platform {

// The display took a new orientation (one of DisplayOrientation's names).
class OrientationChangeEvent : public Event {
public:
    static inline const std::string ORIENTATION_CHANGE = "orientationChange";

    OrientationChangeEvent(std::string type, std::string afterOrientation)
        : Event(std::move(type)), _afterOrientation(std::move(afterOrientation)) {}

    const std::string& afterOrientation() const { return _afterOrientation; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<OrientationChangeEvent>(*this); }

private:
    std::string _afterOrientation;
};

}  // namespace platform
