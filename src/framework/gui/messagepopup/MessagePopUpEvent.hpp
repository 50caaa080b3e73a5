/*
 * Carries a pop-up request from MessagePopUp to the listeners on the application bus. The type
 * string tells a full pop-up from plain text, and the getters hand over the message, position and
 * button choices.
 */
#pragma once

#include "framework/gui/message/Message.hpp"
#include "platform/events/Event.hpp"

#include <memory>

// The bus event that asks for a pop-up, or tells that it was closed.
class MessagePopUpEvent : public platform::Event {
public:
    static inline const std::string DISPLAY = "MessagePopUpEvent_display";
    static inline const std::string DISPLAY_TEXTFIELD = "MessagePopUpEvent_display_textfield";
    static inline const std::string CLOSE = "MessagePopUpEvent_close";

    // Everything but the type has a default, so an event can be built without a message; message()
    // is then null and listeners must check it.
    explicit MessagePopUpEvent(std::string type, std::shared_ptr<const Message> message = nullptr, int posX = 0,
                               int posY = 0, bool showOkButton = true, bool showCloseButton = true,
                               bool bubbles = false, bool cancelable = false);

    // The reference lives as long as the event; copy the pointer to keep the message longer.
    const std::shared_ptr<const Message>& message() const { return _message; }
    int posX() const { return _posX; }
    int posY() const { return _posY; }
    bool showOkButton() const { return _showOkButton; }
    bool showCloseButton() const { return _showCloseButton; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::shared_ptr<const Message> _message;
    int _posX;
    int _posY;
    bool _showOkButton;
    bool _showCloseButton;
};
