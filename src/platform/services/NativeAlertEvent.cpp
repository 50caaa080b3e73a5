#include "platform/services/NativeAlertEvent.hpp"

namespace platform {

NativeAlertEvent::NativeAlertEvent(std::string type, int dialogId, std::string answer)
    : Event(std::move(type)), _dialogId(dialogId), _answer(std::move(answer)) {}

std::unique_ptr<Event> NativeAlertEvent::clone() const {
    return std::make_unique<NativeAlertEvent>(type(), _dialogId, _answer);
}

std::string NativeAlertEvent::toString() const {
    return "[NativeAlertEvent type=\"" + type() + "\" dialogId=" + std::to_string(_dialogId) + " answer=\"" + _answer +
           "\"]";
}

}  // namespace platform
