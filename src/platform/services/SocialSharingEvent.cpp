#include "platform/services/SocialSharingEvent.hpp"

namespace platform {

SocialSharingEvent::SocialSharingEvent(std::string type, std::string data)
    : Event(std::move(type)), _data(std::move(data)) {}

std::unique_ptr<Event> SocialSharingEvent::clone() const { return std::make_unique<SocialSharingEvent>(type(), _data); }

std::string SocialSharingEvent::toString() const {
    return "[SocialSharingEvent type=\"" + type() + "\" data=\"" + _data + "\"]";
}

}  // namespace platform
