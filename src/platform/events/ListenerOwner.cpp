/*
 * Makes the owner's lifetime token on the first request and reuses it afterwards.
 */
#include "platform/events/ListenerOwner.hpp"

namespace platform {

std::weak_ptr<const void> ListenerOwner::lifetime() const {
    if (!_lifetime) _lifetime = std::make_shared<const char>('\0');
    return _lifetime;
}

}  // namespace platform
