#pragma once

#include "platform/events/Event.hpp"
#include "platform/views/ViewEvents.hpp"

namespace platform {

// VIEW_ACTIVATE or VIEW_DEACTIVATE; an activation tells whether it comes from popping the view above.
class ViewActivationEvent : public Event {
public:
    ViewActivationEvent(std::string type, bool fromPop) : Event(std::move(type)), _fromPop(fromPop) {}
    bool fromPop() const { return _fromPop; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<ViewActivationEvent>(*this); }

private:
    bool _fromPop;
};

}  // namespace platform
