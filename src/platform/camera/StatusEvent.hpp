#pragma once

#include "platform/events/Event.hpp"

namespace platform {

// A device's status notice, such as a camera's "Camera.Muted" or "Camera.Unmuted" after the user
// answered a permission prompt.
class StatusEvent final : public Event {
public:
    static inline const std::string STATUS = "status";

    StatusEvent(std::string code, std::string level = "status", std::string type = STATUS);

    const std::string& code() const { return _code; }
    const std::string& level() const { return _level; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string _code;
    std::string _level;
};

}  // namespace platform
