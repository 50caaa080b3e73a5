/*
 * Shows pop-up requests from the application's event bus, as plain text before the set-up and as a
 * drawn box after it. setUp creates the pieces once from the skin library and keeps them; update
 * puts the ones a message needs into one container and that container on the root, and takeDown
 * empties and removes it again. Whether a pop-up is open is not stored in a flag: it is read from
 * the container being a child of the root. The container and the pieces exist only after setUp, so
 * code that uses them must check _setUp first or be reached only after it.
 */
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"

#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpError.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/TextUtils.hpp"

#include <cmath>

using platform::DisplayObject;
using platform::DisplayObjectContainer;

// The display objects are what gets placed and shown. label and body point to text fields inside
// title and contents, kept here so that update need not search for them again.
struct MessagePopUpView::Pieces {
    std::shared_ptr<DisplayObject> domainLogo, warningSymbol, errorSymbol, box, boxShadow, closeButton, okButton,
        title, contents;
    std::shared_ptr<platform::TextField> label, body;
};

namespace {
using PieceSlot = std::shared_ptr<DisplayObject> MessagePopUpView::Pieces::*;
using PositionField = int32_t MessagePopUpSettings::*;

// One row ties a settings element to the members it fills. The pointers to members name a field
// without an object, so the same table serves whichever Pieces and MessagePopUpSettings setUp is
// filling.
struct PieceLayout {
    const char* element;
    PieceSlot slot;
    PositionField posX;
    PositionField posY;
    double scale;
};

// setUp walks this table to create, read and place the pieces. A new piece needs a member in
// Pieces, two positions in MessagePopUpSettings and a row here; drawing it is still up to
// drawEmptyPopUp or update. The scale is fixed here and cannot be set from the XML: the OK
// button's 100 x 50 drawing appears as 60 x 30.
const PieceLayout pieceLayouts[] = {
    {"domainLogo", &MessagePopUpView::Pieces::domainLogo, &MessagePopUpSettings::domainLogoPosX,
     &MessagePopUpSettings::domainLogoPosY, 1},
    {"warningSymbol", &MessagePopUpView::Pieces::warningSymbol, &MessagePopUpSettings::warningSymbolPosX,
     &MessagePopUpSettings::warningSymbolPosY, 0.9},
    {"errorSymbol", &MessagePopUpView::Pieces::errorSymbol, &MessagePopUpSettings::errorSymbolPosX,
     &MessagePopUpSettings::errorSymbolPosY, 0.9},
    {"box", &MessagePopUpView::Pieces::box, &MessagePopUpSettings::boxPosX, &MessagePopUpSettings::boxPosY, 1},
    {"boxShadow", &MessagePopUpView::Pieces::boxShadow, &MessagePopUpSettings::boxShadowPosX,
     &MessagePopUpSettings::boxShadowPosY, 1},
    {"closeButton", &MessagePopUpView::Pieces::closeButton, &MessagePopUpSettings::closeButtonPosX,
     &MessagePopUpSettings::closeButtonPosY, 1},
    {"okButton", &MessagePopUpView::Pieces::okButton, &MessagePopUpSettings::okButtonPosX,
     &MessagePopUpSettings::okButtonPosY, 0.6},
    {"title", &MessagePopUpView::Pieces::title, &MessagePopUpSettings::titlePosX, &MessagePopUpSettings::titlePosY, 1},
    {"contents", &MessagePopUpView::Pieces::contents, &MessagePopUpSettings::contentsPosX,
     &MessagePopUpSettings::contentsPosY, 1},
};

[[noreturn]] void refuseImport(const std::string& reason) {
    throw MessagePopUpError(ErrorManager::INVALID_PARAMETER,
                            "You are trying to import an invalid message pop-up displayObject - " + reason);
}

// A position of the settings: absent or empty is 0, a number is truncated, anything else refused.
int32_t positionOf(const std::string& text) {
    // "12.7" gives 12 and "-3.9" gives -3. A magnitude of 2147483648 or more is refused because
    // the cast to int32_t could not hold it; this also refuses -2147483648 itself.
    if (platform::trimmed(text).empty()) return 0;
    const auto number = platform::readNumber(text);
    if (!number || std::abs(*number) >= 2147483648.0)
        throw MessagePopUpError(ErrorManager::INVALID_PARAMETER, "Invalid format number in messagePopUpSettingsXML");
    return static_cast<int32_t>(std::trunc(*number));
}

// Refuses both a symbol that cannot have children and one whose child is missing or is not a text
// field, so setUp can use the result without a null check.
std::shared_ptr<platform::TextField> textFieldNamed(const DisplayObject& piece, const std::string& pieceName,
                                                    const std::string& fieldName) {
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&piece);
    auto field = container ? std::dynamic_pointer_cast<platform::TextField>(container->getChildByName(fieldName))
                           : nullptr;
    if (!field) refuseImport("the " + pieceName + " symbol holds no text field named \"" + fieldName + "\"");
    return field;
}

// Guards the removeChild calls and keeps a piece from being added twice; a null piece counts as
// not shown.
bool shows(const DisplayObjectContainer& container, const std::shared_ptr<DisplayObject>& piece) {
    return piece && container.isChild(piece.get());
}
}  // namespace

// Listening starts here and not in setUp, so requests that come before the set-up are still
// answered, as plain text. The library is kept by reference and read in setUp, so it must still
// exist then.
MessagePopUpView::MessagePopUpView(std::shared_ptr<DisplayObjectContainer> root, const platform::SkinLibrary& library)
    : _root(std::move(root)), _library(library) {
    ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY, this, &MessagePopUpView::onDisplay);
    ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY_TEXTFIELD, this,
                                                 &MessagePopUpView::onDisplayTextField);
}

// Where the pieces are complete; the listeners end with the view.
MessagePopUpView::~MessagePopUpView() = default;

void MessagePopUpView::setUp(const platform::XmlList& settings) {
    if (_setUp)
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED, "MessagePopUpVIew can be setup only once!");
    if (!_root)
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                "Stage property must be setup first using MessagePopUp.setStage()");
    if (settings.empty())
        throw MessagePopUpError(ErrorManager::MISSING_PARAMETER, "MessagePopUp settings XML is missing");

    // Everything is built in local variables and moved into the members only at the end. A refusal
    // on the way leaves the view as it was, and setUp can be called again with other settings.
    auto container = std::make_shared<platform::Sprite>();
    container->setName("messagePopUp");
    auto pieces = std::make_unique<Pieces>();
    // A PlatformError from the library becomes a MessagePopUpError, so callers have one error type
    // to handle. In the assignment, layout.slot is evaluated before the .* operator, so no further
    // brackets are needed.
    for (const auto& layout : pieceLayouts) {
        try {
            (*pieces).*layout.slot = _library.createGraphic(settings.children(layout.element).attribute("classId"));
        } catch (const platform::PlatformError& error) {
            refuseImport(error.what());
        }
    }
    MessagePopUpSettings read;
    // Runs after every symbol has been created, so a missing symbol is reported before a malformed
    // position. A piece without xpos or ypos lands on 0.
    for (const auto& layout : pieceLayouts) {
        const auto element = settings.children(layout.element);
        read.*layout.posX = positionOf(element.attribute("xpos"));
        read.*layout.posY = positionOf(element.attribute("ypos"));
    }
    pieces->label = textFieldNamed(*pieces->title, "title", "label");
    pieces->body = textFieldNamed(*pieces->contents, "contents", "body");
    for (const auto& layout : pieceLayouts) {
        DisplayObject& piece = *((*pieces).*layout.slot);
        piece.moveTo(read.*layout.posX, read.*layout.posY);
        if (layout.scale != 1) piece.setScale(layout.scale);
    }
    pieces->label->setText(MessagePopUp::errorMessageTitle());

    _container = std::move(container);
    _pieces = std::move(pieces);
    _settings = read;
    _setUp = true;
}

void MessagePopUpView::onDisplay(const platform::Event& event) {
    // The cast is unchecked: it relies on this handler being registered for MessagePopUpEvent
    // types alone.
    const auto& request = static_cast<const MessagePopUpEvent&>(event);
    if (!request.message())
        throw MessagePopUpError(ErrorManager::MISSING_PARAMETER, "MessagePopUpEvent message is null");
    update(*request.message(), request.posX(), request.posY(), request.showOkButton(), request.showCloseButton());
}

void MessagePopUpView::onDisplayTextField(const platform::Event& event) {
    const auto& request = static_cast<const MessagePopUpEvent&>(event);
    if (!request.message())
        throw MessagePopUpError(ErrorManager::MISSING_PARAMETER, "MessagePopUpEvent message is null");
    displayTextField(*request.message(), request.posX(), request.posY());
}

void MessagePopUpView::displayTextField(const Message& message, int x, int y) {
    if (!_root)
        throw MessagePopUpError(
            ErrorManager::COMMAND_NOT_AUTHORIZED,
            "Stage property must be setup first to display TextField using MessagePopUp.setStage()");
    // Created at the first request and then reused, so a later text replaces the earlier one
    // instead of lying over it.
    if (!_textField) {
        _textField = std::make_shared<platform::TextField>();
        _textField->setName("messagePopUpText");
        _textField->setMultiline(true);
        _textField->setWordWrap(true);
        _textField->setWidth(400);
        _textField->setHeight(300);
    }
    _textField->setText(message.body());
    _textField->moveTo(x, y);
    if (!_root->isChild(_textField.get())) _root->addChild(_textField);
}

void MessagePopUpView::hideTextField() {
    // close and update call this without knowing whether a text was ever shown, so a missing
    // field, a missing root and a field already off the root are all accepted.
    if (_textField && _root && _root->isChild(_textField.get())) _root->removeChild(*_textField);
}

// Later children lie on top, so the shadow and the box must come first. The container is expected
// to be empty, as setUp and takeDown leave it. Title and symbol depend on the message and are
// added by update.
void MessagePopUpView::drawEmptyPopUp(bool showOkButton, bool showCloseButton) {
    _container->addChild(_pieces->boxShadow);
    _container->addChild(_pieces->box);
    _container->addChild(_pieces->domainLogo);
    if (showCloseButton) _container->addChild(_pieces->closeButton);
    if (showOkButton) _container->addChild(_pieces->okButton);
    _container->addChild(_pieces->contents);
    _root->addChild(_container);
}

void MessagePopUpView::update(const Message& message, int x, int y, bool showOkButton, bool showCloseButton) {
    if (!_setUp) {
        displayTextField(message, x, y);
        return;
    }
    // Clears a plain text left from before the set-up or from a text-field request, which would
    // otherwise stay beside the box.
    hideTextField();
    // A message that arrives while a pop-up is open reuses it: the container stays on the root and
    // only its content changes.
    if (!_root->isChild(_container.get())) drawEmptyPopUp(showOkButton, showCloseButton);
    _container->moveTo(x, y);
    _pieces->body->setText(message.body());

    switch (message.type()) {
    case MessagePopUpTypesEnum::ERROR:
        if (shows(*_container, _pieces->warningSymbol)) _container->removeChild(*_pieces->warningSymbol);
        // An error overrides the requested position. At (0, 0) the pieces stand exactly where the
        // settings put them, while a notice at (10, 20) shows a box set to (20, 140) at (30, 160).
        _container->moveTo(0, 0);
        _pieces->label->setText(MessagePopUp::errorMessageTitle());
        _container->addChild(_pieces->errorSymbol);
        break;
    case MessagePopUpTypesEnum::WARNING:
        _pieces->label->setText(MessagePopUp::warningMessageTitle());
        if (!shows(*_container, _pieces->warningSymbol)) _container->addChild(_pieces->warningSymbol);
        break;
    case MessagePopUpTypesEnum::NOTICE:
        _pieces->label->setText(MessagePopUp::noticeMessageTitle());
        break;
    default:
        throw MessagePopUpError(ErrorManager::INVALID_PARAMETER, "Unknown message type");
    }
    _container->addChild(_pieces->title);
    // Needed even right after drawEmptyPopUp, which adds the buttons without listeners. On a
    // reused pop-up it also brings the buttons in line with the new request.
    showButton(_pieces->okButton, showOkButton);
    showButton(_pieces->closeButton, showCloseButton);
}

void MessagePopUpView::showButton(const std::shared_ptr<DisplayObject>& button, bool shown) {
    // The listener is set outside the child check, because a button may already be shown without
    // one.
    if (shown) {
        if (!shows(*_container, button)) _container->addChild(button);
        button->addEventListener(platform::PointerEvent::POINTER_UP, this, &MessagePopUpView::onButtonReleased);
    } else {
        if (shows(*_container, button)) _container->removeChild(*button);
        button->removeEventListener(platform::PointerEvent::POINTER_UP, this, &MessagePopUpView::onButtonReleased);
    }
}

void MessagePopUpView::takeDown() {
    // Emptying the container drops the symbol and buttons of this message, so the next
    // drawEmptyPopUp starts afresh. The pieces themselves live on in _pieces.
    _container->removeChildren();
    if (_root->isChild(_container.get())) _root->removeChild(*_container);
}

void MessagePopUpView::onButtonReleased(const platform::Event&) {
    // The event must come last: a listener that answers it by requesting the next pop-up would
    // otherwise have that one taken down or its message cleared.
    takeDown();
    MessagePopUp::clearCurrentMessage();
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
}

// Sends the close event only if a drawn pop-up was open, so a second call does nothing. Hiding the
// plain text before the set-up sends no event. Unlike a button release, this does not clear
// MessagePopUp's current message.
void MessagePopUpView::close() {
    if (!_setUp) {
        hideTextField();
        return;
    }
    if (!_root->isChild(_container.get())) return;
    takeDown();
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
}

std::shared_ptr<const DisplayObject> MessagePopUpView::okButton() const {
    return _pieces ? _pieces->okButton : nullptr;
}

// The view keeps ownership, and the container is returned whether or not it is on the root at the
// moment.
DisplayObjectContainer& MessagePopUpView::popUpContainer() {
    if (!_setUp)
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                "MessagePopUp must be setup first using MessagePopUp.setUp()");
    return *_container;
}

std::string MessagePopUpView::toString() const {
    return _setUp ? _settings.toString() + "\n" : "MessagePopUpView is not set up\n";
}
