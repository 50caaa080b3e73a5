/*
 * Declares the box that turns message ids into text on screen. An id is matched against the
 * translations the box holds, and messages wait as copies in a queue until one becomes the current
 * message, presented through the body, result and unit fields and an optional symbol. Position and
 * text styles come from the settings. The queue, the current message and the state number are
 * shared by the public calls and the display update, so a change to one must keep the others in
 * step.
 */
#pragma once

#include "framework/gui/messagequeuebox/IMessageQueueBox.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxSettings.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxTranslations.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Timer.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// The console's line of guidance text: translated messages queued by id and shown one a second, with
// a symbol in front when the message's type has one. A box frozen on a last message stops its timer
// and sends "freezed" (MessageQueueBoxEvents, bubbling) once that message has stayed one full period.
// Only addMessage starts the display timer. Every refusal is a MessageQueueBoxError.
class MessageQueueBox : public platform::Sprite, public IMessageQueueBox {
public:
    using SymbolFactory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    // settings and translations: the box's fragments of the console's two documents.
    MessageQueueBox(const std::optional<platform::XmlList>& settings,
                    const std::optional<platform::XmlList>& translations, SymbolFactory noticeSymbol = {},
                    SymbolFactory warningSymbol = {}, SymbolFactory errorSymbol = {}, SymbolFactory successSymbol = {},
                    SymbolFactory noresultSymbol = {}, int64_t maxNbOfMessagesInQueue = 3);
    ~MessageQueueBox() override;

    // Until a state has been set, the stored -1 comes out of this cast as 4294967295.
    uint32_t state() const override { return static_cast<uint32_t>(_state); }
    std::string getMessageBodyWithId(const std::optional<std::string>& id) const override;
    // Default arguments follow the static type of the caller's expression: a call through
    // IMessageQueueBox uses the defaults declared there, not these.
    void addMessage(const std::string& messageId, bool clearQueue = false, bool freezeQueue = false) override;
    void displaySuccessMessage(const std::string& messageId,
                               const std::optional<std::string>& leadInMessageId = std::nullopt,
                               const std::optional<std::string>& resultValue = std::nullopt) override;
    void displayErrorMessage(const std::string& messageId,
                             const std::optional<std::string>& leadInMessageId = std::nullopt) override;
    void displayTimeLeftMessage(const std::string& messageId, const std::string& timeLeft, bool clearQueue = true,
                                bool useMaxTimeLeftUnit = true) override;
    void init() override;

    const MessageQueueBoxSettings& settings() const { return _messageQueueBoxSettings; }
    const MessageQueueBoxTranslations& translations() const { return _messageQueueBoxTranslations; }
    // Dereferences the pointer, so the field must exist; the result and unit fields and the symbol
    // are handed out as pointers because they can be empty.
    const platform::TextField& bodyTextField() const { return *_bodyTextField; }
    const std::shared_ptr<platform::TextField>& resultTextField() const { return _resultTextField; }
    const std::shared_ptr<platform::TextField>& unitTextField() const { return _unitTextField; }
    const std::shared_ptr<platform::DisplayObject>& currentSymbol() const { return _currentSymbol; }
    // Counts the waiting messages alone; the one in _currentMessage is a separate object.
    size_t queueLength() const { return _messageQueue.size(); }

private:
    void updateMessageDisplay(const platform::Event&);
    // Returns by value, so an id without a match cannot show in the result as it does in
    // getMessage, which gives a null pointer.
    QueueBoxMessage lookUp(const std::string& id) const;
    void refuseWhenFrozen() const;
    void queueFinal(const std::string& messageId, const std::optional<std::string>& leadInMessageId,
                    const std::function<bool(uint32_t)>& accepts);
    void takeOff(const std::shared_ptr<platform::DisplayObject>& piece);
    void resetBody();

    // -1 lies outside the values of MessageQueueBoxStatesEnum, which run from 0 to 2.
    int _state = -1;
    MessageQueueBoxSettings _messageQueueBoxSettings;
    MessageQueueBoxTranslations _messageQueueBoxTranslations;
    std::unique_ptr<QueueBoxMessage> _currentMessage;
    std::shared_ptr<platform::TextField> _resultTextField;
    std::shared_ptr<platform::TextField> _unitTextField;
    platform::TextFormat _noticeTextFormat;
    platform::TextFormat _successTextFormat;
    platform::TextFormat _valueTextFormat;
    // A factory left out is an empty std::function, and calling one throws std::bad_function_call,
    // so test it first.
    SymbolFactory _noticeSymbolClass, _warningSymbolClass, _errorSymbolClass, _successSymbolClass, _noresultSymbolClass;
    std::shared_ptr<platform::DisplayObject> _currentSymbol;
    std::deque<QueueBoxMessage> _messageQueue;
    std::shared_ptr<platform::TextField> _bodyTextField;
    // Declared last and therefore destroyed first, before the queue and the text fields above it.
    platform::Timer _timerUpdateMessageDisplay{1000, 0};
};
