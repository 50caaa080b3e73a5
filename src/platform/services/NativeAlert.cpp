#include "platform/services/NativeAlert.hpp"

#include "platform/services/NativeAlertEvent.hpp"

namespace platform {

void NativeAlert::notifyClosed(int id, const std::string& answer) {
    dispatchEvent(NativeAlertEvent(NativeAlertEvent::CLOSE, id, answer));
}

}  // namespace platform
