/*
 * Stores the details of a pop-up request, copies the event and describes it as text for diagnosis.
 */
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"

MessagePopUpEvent::MessagePopUpEvent(std::string type, std::shared_ptr<const Message> message, int posX, int posY,
                                     bool showOkButton, bool showCloseButton, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), _message(std::move(message)), _posX(posX), _posY(posY),
      _showOkButton(showOkButton), _showCloseButton(showCloseButton) {}

// The copy shares the same Message through its shared pointer, which is fine because messages are
// const and immutable.
std::unique_ptr<platform::Event> MessagePopUpEvent::clone() const {
    return std::make_unique<MessagePopUpEvent>(*this);
}

// Names the message by its id alone, or prints null for an event without one, so the body does not
// appear.
std::string MessagePopUpEvent::toString() const {
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    return "[MessagePopUpEvent type=\"" + type() + "\" message=" + (_message ? _message->id() : "null") +
           " posX=" + std::to_string(_posX) + " posY=" + std::to_string(_posY) + " showOkButton=" +
           flag(_showOkButton) + " showCloseButton=" + flag(_showCloseButton) + " bubbles=" + flag(bubbles()) +
           " cancelable=" + flag(cancelable()) + "]";
}
