#pragma once

#include "platform/events/Event.hpp"

namespace platform {

// A camera's motion notice: activating is true when motion starts, false when the camera has seen
// no motion for its motion time-out.
class ActivityEvent final : public Event {
public:
    static inline const std::string ACTIVITY = "activity";

    explicit ActivityEvent(bool activating, std::string type = ACTIVITY, bool bubbles = false,
                           bool cancelable = false);

    bool activating() const { return _activating; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    bool _activating;
};

}  // namespace platform
