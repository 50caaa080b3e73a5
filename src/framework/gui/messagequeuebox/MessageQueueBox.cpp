/*
 * Shows messages one at a time: the public calls look up a message by id and put it in a queue,
 * and each timer tick takes the front one and lays out its text and symbol. The state decides who
 * may add. While it is FREEZED all queueing calls are refused, but the ticks go on until the queue
 * is empty, and then an event is sent. Of the methods here only addMessage starts the timer, so
 * the other display calls rely on it already running; init stops it and is the way out of FREEZED.
 */
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBoxError.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxEvents.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxStatesEnum.hpp"

using platform::TextField;

MessageQueueBox::MessageQueueBox(const std::optional<platform::XmlList>& settings,
                                 const std::optional<platform::XmlList>& translations, SymbolFactory noticeSymbol,
                                 SymbolFactory warningSymbol, SymbolFactory errorSymbol, SymbolFactory successSymbol,
                                 SymbolFactory noresultSymbol, int64_t maxNbOfMessagesInQueue) {
    // The parameter is signed and wide so that a negative count can be refused here; converted
    // first, -1 would turn into 4294967295 and pass.
    if (maxNbOfMessagesInQueue < 1)
        throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER,
                                   "Invalid max nb of messages in queue (min is one)!");
    _noticeSymbolClass = std::move(noticeSymbol);
    _warningSymbolClass = std::move(warningSymbol);
    _errorSymbolClass = std::move(errorSymbol);
    _successSymbolClass = std::move(successSymbol);
    _noresultSymbolClass = std::move(noresultSymbol);
    _messageQueueBoxSettings.maxNbOfMessagesInQueue = static_cast<uint32_t>(maxNbOfMessagesInQueue);
    if (!settings || settings->empty())
        throw MessageQueueBoxError(ErrorManager::MISSING_PARAMETER, "Missing messageQueueBoxSettingsXml object.");
    _messageQueueBoxSettings.read(*settings);
    if (!translations || translations->empty())
        throw MessageQueueBoxError(ErrorManager::MISSING_PARAMETER, "Missing messageQueueBoxTranslationsXml object.");
    _messageQueueBoxTranslations.read(*translations);

    // The formats come from the settings just read, and both the height below and resetBody need
    // them, so this order matters.
    const auto& s = _messageQueueBoxSettings;
    _noticeTextFormat = s.message.toTextFormat(s.textAlign);
    _successTextFormat = s.success.toTextFormat();
    _valueTextFormat = s.value.toTextFormat();
    _bodyTextField = std::make_shared<TextField>();
    _bodyTextField->setName("body");
    _bodyTextField->setSelectable(false);
    _bodyTextField->setEmbedFonts(s.embedFonts);
    _bodyTextField->setMultiline(s.isMultiline);
    _bodyTextField->setWordWrap(s.isMultiline);
    // A line is taken as 1.25 times the font size. With size 12 that is 15, so the field is 15
    // high for one line or 45 for three, plus the gutter at top and bottom.
    const double lineHeight = _noticeTextFormat.toFont().size * 1.25;
    _bodyTextField->setHeight((s.isMultiline ? 3 : 1) * lineHeight + 2 * TextField::GUTTER);
    resetBody();
    _timerUpdateMessageDisplay.addEventListener(platform::Timer::TIMER, this, &MessageQueueBox::updateMessageDisplay);
    _state = MessageQueueBoxStatesEnum::EMPTY;
}

MessageQueueBox::~MessageQueueBox() = default;

// Undoes the shift that updateMessageDisplay makes for a symbol. Emptying the text also matters to
// addMessage, which compares a new message with the text on display: after a reset the same
// message is accepted again.
void MessageQueueBox::resetBody() {
    const auto& s = _messageQueueBoxSettings;
    _bodyTextField->setDefaultTextFormat(_noticeTextFormat);
    _bodyTextField->moveTo(s.posX, s.posY);
    _bodyTextField->setWidth(s.width);
    _bodyTextField->setText("");
}

// An unknown id gives an empty string here, while lookUp, used by the queueing calls, throws.
std::string MessageQueueBox::getMessageBodyWithId(const std::optional<std::string>& id) const {
    const auto message = _messageQueueBoxTranslations.getMessage(id);
    return message ? message->body() : "";
}

QueueBoxMessage MessageQueueBox::lookUp(const std::string& id) const {
    auto message = _messageQueueBoxTranslations.getMessage(id);
    if (!message) throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER, "Unknown message id.");
    return *message;
}

// Each queueing call runs this before it changes anything, so a refused call leaves a final
// message and its queue untouched.
void MessageQueueBox::refuseWhenFrozen() const {
    if (_state == MessageQueueBoxStatesEnum::FREEZED) throw MessageQueueBoxError(ErrorManager::COMMAND_NOT_AUTHORIZED);
}

void MessageQueueBox::addMessage(const std::string& messageId, bool clearQueue, bool freezeQueue) {
    refuseWhenFrozen();
    // Started before the id is checked, so the timer runs even if the message is then refused or
    // dropped. The message itself appears at a tick, not during this call.
    if (!_timerUpdateMessageDisplay.running()) _timerUpdateMessageDisplay.start();
    QueueBoxMessage message = lookUp(messageId);
    if (message.type() != MessageTypesEnum::NOTICE && message.type() != MessageTypesEnum::WARNING)
        throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER, "Invalid message type.");
    // Replaces whatever is waiting, without the duplicate and length checks below. freezeQueue has
    // an effect only in this branch.
    if (clearQueue) {
        _messageQueue.clear();
        _messageQueue.push_back(std::move(message));
        _state = freezeQueue ? MessageQueueBoxStatesEnum::FREEZED : MessageQueueBoxStatesEnum::RUNNING;
        return;
    }
    // With nothing waiting, a message is dropped if its body is already on display. Otherwise it
    // is dropped if the queue is full or the last one waiting has the same id. With a maximum of 2
    // and A waiting, another A is dropped, B is queued, and a following C is dropped because 2 < 2
    // fails. Dropping is silent and leaves the state alone.
    const size_t queued = _messageQueue.size();
    const bool appended = (queued == 0 && _bodyTextField->text() != message.body()) ||
                          (queued > 0 && queued < _messageQueueBoxSettings.maxNbOfMessagesInQueue &&
                           _messageQueue.back().id() != message.id());
    if (!appended) return;
    _messageQueue.push_back(std::move(message));
    _state = MessageQueueBoxStatesEnum::RUNNING;
}

void MessageQueueBox::displayTimeLeftMessage(const std::string& messageId, const std::string& timeLeft, bool clearQueue,
                                             bool useMaxTimeLeftUnit) {
    refuseWhenFrozen();
    const QueueBoxMessage found = lookUp(messageId);
    if (found.type() != MessageTypesEnum::NOTICE)
        throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER, "Invalid message type.");
    // The body is put together as text, space, time, unit: "Remaining" and "5" give "Remaining 5"
    // with the unit directly after it, so any space before the unit must be part of the
    // translation.
    const auto& t = _messageQueueBoxTranslations;
    QueueBoxMessage message("runningMeasureTimeLeft",
                            found.body() + " " + timeLeft + (useMaxTimeLeftUnit ? t.maxTimeLeftUnit : t.timeLeftUnit));
    if (clearQueue) _messageQueue.clear();
    // Without clearQueue the time is shown only if nothing else is waiting; otherwise this message
    // is dropped.
    if (_messageQueue.empty()) _messageQueue.push_back(std::move(message));
    _state = MessageQueueBoxStatesEnum::RUNNING;
}

// Shared by the error and success calls, which set FREEZED only after it returns. The message is
// looked up and its type checked before the queue is cleared, so a wrong id or type does not lose
// waiting messages.
void MessageQueueBox::queueFinal(const std::string& messageId, const std::optional<std::string>& leadInMessageId,
                                 const std::function<bool(uint32_t)>& accepts) {
    refuseWhenFrozen();
    QueueBoxMessage message = lookUp(messageId);
    if (!accepts(message.type())) throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER, "Invalid message type.");
    _messageQueue.clear();
    // The lead-in goes in front and is shown one tick before the final message. The queue's
    // maximum is not applied to this pair.
    if (leadInMessageId) _messageQueue.push_back(lookUp(*leadInMessageId));
    _messageQueue.push_back(std::move(message));
}

void MessageQueueBox::displayErrorMessage(const std::string& messageId,
                                          const std::optional<std::string>& leadInMessageId) {
    queueFinal(messageId, leadInMessageId,
               [](uint32_t type) { return type == MessageTypesEnum::ERROR || type == MessageTypesEnum::NO_RESULT; });
    _state = MessageQueueBoxStatesEnum::FREEZED;
}

void MessageQueueBox::displaySuccessMessage(const std::string& messageId,
                                            const std::optional<std::string>& leadInMessageId,
                                            const std::optional<std::string>& resultValue) {
    queueFinal(messageId, leadInMessageId, [](uint32_t type) { return type == MessageTypesEnum::SUCCESS; });
    // The fields are only prepared here. They join the display at the tick that shows the success
    // message, so a lead-in appears without the result beside it.
    const auto makeField = [](const platform::TextFormat& format, const std::string& text) {
        auto field = std::make_shared<TextField>();
        field->setSelectable(false);
        field->setDefaultTextFormat(format);
        field->setAutoSize(TextField::AutoSize::Left);
        field->setText(text);
        return field;
    };
    takeOff(_resultTextField);
    takeOff(_unitTextField);
    _resultTextField = makeField(_valueTextFormat, resultValue.value_or(""));
    _resultTextField->setName("result");
    _unitTextField = makeField(_successTextFormat, _messageQueueBoxTranslations.validResultUnit);
    _unitTextField->setName("unit");
    _state = MessageQueueBoxStatesEnum::FREEZED;
}

void MessageQueueBox::takeOff(const std::shared_ptr<platform::DisplayObject>& piece) {
    if (piece && isChild(piece.get())) removeChild(*piece);
}

void MessageQueueBox::init() {
    // Fields are taken off the display before their pointers are reset, since afterwards there
    // would be no handle left to remove them with. The body field is kept and reused, so it is
    // only taken off and reset.
    _messageQueue.clear();
    _currentMessage.reset();
    if (_timerUpdateMessageDisplay.running()) _timerUpdateMessageDisplay.stop();
    takeOff(_resultTextField);
    takeOff(_unitTextField);
    takeOff(_bodyTextField);
    takeOff(_currentSymbol);
    _currentSymbol.reset();
    resetBody();
    _resultTextField.reset();
    _unitTextField.reset();
    _state = MessageQueueBoxStatesEnum::EMPTY;
}

void MessageQueueBox::updateMessageDisplay(const platform::Event&) {
    // An empty queue leaves the last message on display and, unless FREEZED, the timer running for
    // the next one. For a lead-in and an error, tick 1 shows the lead-in, tick 2 the error, and
    // tick 3 stops the timer and sends the event.
    if (_messageQueue.empty()) {
        if (_state == MessageQueueBoxStatesEnum::FREEZED) {
            // Stopped before the event goes out, so a listener that calls init and addMessage gets
            // a timer that keeps running.
            _timerUpdateMessageDisplay.stop();
            dispatchBubbling(MessageQueueBoxEvents::FREEZED_EVENT());
        }
        return;
    }
    if (!isChild(_bodyTextField.get())) addChild(_bodyTextField);
    // The previous message is kept until the end of the call because its type decides whether the
    // symbol can stay.
    std::unique_ptr<QueueBoxMessage> previous = std::move(_currentMessage);
    _currentMessage = std::make_unique<QueueBoxMessage>(_messageQueue.front());
    _messageQueue.pop_front();
    const uint32_t type = _currentMessage->type();
    const bool sameType = previous && previous->type() == type;
    if (_currentSymbol && isChild(_currentSymbol.get()) && !sameType) {
        removeChild(*_currentSymbol);
        _currentSymbol.reset();
    }

    const bool success = type == MessageTypesEnum::SUCCESS;
    // Stays null for a type without a symbol; an empty factory is treated the same way below, and
    // the text then gets the full width.
    const SymbolFactory* factory = nullptr;
    switch (type) {
    case MessageTypesEnum::NOTICE: factory = &_noticeSymbolClass; break;
    case MessageTypesEnum::WARNING: factory = &_warningSymbolClass; break;
    case MessageTypesEnum::ERROR: factory = &_errorSymbolClass; break;
    case MessageTypesEnum::SUCCESS: factory = &_successSymbolClass; break;
    case MessageTypesEnum::NO_RESULT: factory = &_noresultSymbolClass; break;
    default: break;
    }
    _bodyTextField->setDefaultTextFormat(success ? _successTextFormat : _noticeTextFormat);
    if (success && _resultTextField && _unitTextField) {
        for (const auto& field : {_resultTextField, _unitTextField}) {
            if (!isChild(field.get())) addChild(field);
            field->setY(_bodyTextField->y());
        }
    }
    _bodyTextField->setText(_currentMessage->body());

    const auto& s = _messageQueueBoxSettings;
    if (factory && *factory) {
        // Two messages of the same type in a row keep the symbol and the text position already
        // set. For a new symbol 32 wide, with posX 10 and width 300, the text moves to 42 and
        // shrinks to 268, so its right edge stays at 310.
        if (!sameType) {
            _currentSymbol = (*factory)();
            if (_currentSymbol) {
                _currentSymbol->moveTo(s.symbolPosX, s.symbolPosY);
                const double symbolWidth = _currentSymbol->width();
                _bodyTextField->setX(s.posX + symbolWidth);
                _bodyTextField->setWidth(s.width - symbolWidth);
                addChild(_currentSymbol);
            }
        }
    } else {
        _bodyTextField->setX(s.posX);
        _bodyTextField->setWidth(s.width);
        _currentSymbol.reset();
    }
    // Done last because it needs the final position and text of the body. With the body at 42 and
    // its text 100 wide, the result goes to 147; if that is 30 wide, the unit goes to 182.
    if (success && _resultTextField && _unitTextField) {
        _resultTextField->setX(_bodyTextField->x() + _bodyTextField->textWidth() + 5);
        _unitTextField->setX(_resultTextField->x() + _resultTextField->textWidth() + 5);
    }
}
