#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

namespace platform {

// An outcome of the social-sharing service, with the service's own data text (often empty).
class SocialSharingEvent : public Event {
public:
    explicit SocialSharingEvent(std::string type, std::string data = "");

    const std::string& data() const { return _data; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string _data;
};

}  // namespace platform
