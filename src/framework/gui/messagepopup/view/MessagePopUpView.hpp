#pragma once

#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/IMessagePopUpView.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSettings.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <memory>
#include <string>

class MessagePopUpEvent;

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class SkinLibrary;
class Sprite;
class TextField;
}  // namespace platform

// The pop-up host the framework draws itself, for contexts without native dialogs: handed to
// MessagePopUp.setStage on a display root. Without its settings it shows every request as plain text
// (a 400 x 300 wrapping field on top of the root); once set up, it draws a box with a title, a symbol,
// the message and an OK and a close button, taken from the skin library by the classId of each piece.
// A release on either button closes it: the pieces come off, MessagePopUp's current message is
// cleared and "MessagePopUpEvent_close" goes on the bus, last. Every refusal is a MessagePopUpError.
class MessagePopUpView final : public IMessagePopUpView, public platform::ListenerOwner {
public:
    // Keeps the root (none: hasStage is false) and listens on the bus to the display and text-field
    // requests while it lives.
    explicit MessagePopUpView(std::shared_ptr<platform::DisplayObjectContainer> root,
                              const platform::SkinLibrary& library);
    ~MessagePopUpView() override;
    MessagePopUpView(const MessagePopUpView&) = delete;
    MessagePopUpView& operator=(const MessagePopUpView&) = delete;

    void setUp(const platform::XmlList& settings) override;
    void displayTextField(const Message& message, int x = 0, int y = 0);
    void update(const Message& message, int x = 0, int y = 0, bool showOkButton = true, bool showCloseButton = true);
    void close() override;

    bool isSetUp() const override { return _setUp; }
    bool hasStage() const override { return _root != nullptr; }
    platform::DisplayObjectContainer& popUpContainer() override;
    const MessagePopUpSettings& settings() const { return _settings; }
    // The OK button, shown on the root while a pop-up offers it, for whoever presses it in the user's
    // place; none before the set-up.
    std::shared_ptr<const platform::DisplayObject> okButton() const;
    std::string toString() const override;

    // The nine drawn pieces and the two text fields inside them.
    struct Pieces;

private:
    void onDisplay(const platform::Event& event);
    void onDisplayTextField(const platform::Event& event);
    void onButtonReleased(const platform::Event& event);
    void drawEmptyPopUp(bool showOkButton, bool showCloseButton);
    void showButton(const std::shared_ptr<platform::DisplayObject>& button, bool shown);
    void takeDown();
    void hideTextField();

    std::shared_ptr<platform::DisplayObjectContainer> _root;
    const platform::SkinLibrary& _library;
    bool _setUp = false;
    std::unique_ptr<Pieces> _pieces;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::TextField> _textField;
    MessagePopUpSettings _settings;
};
