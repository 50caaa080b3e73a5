/*
 * Keeps the pop-up's texts, view and current message in one static state, and turns display calls
 * into events on the application bus. setStage must come before a setUp that brings view settings,
 * and setUp succeeds only once. After that, display filters messages against the current one, and
 * close or clearCurrentMessage makes room for any new message.
 */
#include "framework/gui/messagepopup/MessagePopUp.hpp"

#include "framework/gui/messagepopup/MessagePopUpError.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/trace/Trace.hpp"

#include <utility>
#include <vector>

namespace {
using TextField = std::string MessagePopUpTranslations::*;
// Pairs each mandatory XML element name with the member that receives its text, so that reading
// and summary share one list. closeBtnLabel is left out because it may be missing.
const std::vector<std::pair<const char*, TextField>>& requiredTexts() {
    static const std::vector<std::pair<const char*, TextField>> fields = {
        {"errorMessageTitle", &MessagePopUpTranslations::errorMessageTitle},
        {"stdErrorMessage", &MessagePopUpTranslations::stdErrorMessage},
        {"stdIOErrorMessage", &MessagePopUpTranslations::stdIOErrorMessage},
        {"stdSecurityErrorMessage", &MessagePopUpTranslations::stdSecurityErrorMessage},
        {"stdServerErrorMessage", &MessagePopUpTranslations::stdServerErrorMessage},
        {"stdDBErrorMessage", &MessagePopUpTranslations::stdDBErrorMessage},
        {"fileLoadingMessage", &MessagePopUpTranslations::fileLoadingMessage},
        {"warningMessageTitle", &MessagePopUpTranslations::warningMessageTitle},
        {"noticeMessageTitle", &MessagePopUpTranslations::noticeMessageTitle},
    };
    return fields;
}

// An error replaces a notice or warning whatever the priorities. Otherwise the types must match: a
// warning never replaces a notice, nor a notice an error, while a second warning of equal priority
// replaces the first. Priorities compare unsigned, so one given as -1 outranks small positive
// ones.
bool replaces(const Message& current, const Message& next) {
    if (current.type() != MessagePopUpTypesEnum::ERROR && next.type() == MessagePopUpTypesEnum::ERROR) return true;
    return current.type() == next.type() && next.priority() >= current.priority();
}
}  // namespace

// Built on first call, so it is ready even when used during static initialisation elsewhere.
MessagePopUp::State& MessagePopUp::state() {
    static State instance;
    return instance;
}

// Only stores the view; its drawn pieces are built in setUp, when settings are given.
void MessagePopUp::setStage(std::shared_ptr<IMessagePopUpView> view) { state().view = std::move(view); }

void MessagePopUp::setUp(const std::optional<platform::XmlList>& translations,
                         const std::optional<platform::XmlList>& viewSettings) {
    if (state().setUp)
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED, "MessagePopUp can be setup only once!");
    if (!translations)
        throw MessagePopUpError(ErrorManager::MISSING_PARAMETER, "MessagePopUp translation XML is missing");
    if (viewSettings && !viewSettings->empty()) {
        if (!state().view)
            throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                    "Stage property must be setup first using MessagePopUp.setStage()");
        state().view->setUp(*viewSettings);
    }

    // Texts are read into a copy, so a missing one throws without leaving the stored texts half
    // replaced.
    MessagePopUpTranslations read = state().texts;
    for (const auto& [name, field] : requiredTexts()) {
        auto text = translations->children(name).text();
        if (text.empty())
            throw MessagePopUpError(ErrorManager::INVALID_PARAMETER,
                                    "Missing message text in messagePopUpTranslationsXML");
        read.*field = std::move(text);
    }
    // Optional: when empty, the label already held stays.
    if (auto label = translations->children("closeBtnLabel").text(); !label.empty()) read.closeBtnLabel = label;

    state().texts = std::move(read);
    // toString reads the stored state, so the new texts have to be in place before this trace.
    platform::Trace::line(toString());
    state().setUp = true;
}

void MessagePopUp::display(const std::shared_ptr<const Message>& message, int x, int y, bool showOkButton,
                           bool showCloseButton) {
    if (!message) return;
    if (state().current && !replaces(*state().current, *message)) return;
    // The current message changes only after the dispatch: a listener that calls currentMessage()
    // meanwhile still gets the previous one, and an exception leaves it unchanged.
    ApplicationEventDispatcher::dispatchEvent(
        MessagePopUpEvent(MessagePopUpEvent::DISPLAY, message, x, y, showOkButton, showCloseButton));
    state().current = message;
}

// Passes no button flags, so the event carries its defaults.
void MessagePopUp::displayTextField(const std::shared_ptr<const Message>& message, int x, int y) {
    if (!message) return;
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::DISPLAY_TEXTFIELD, message, x, y));
}

void MessagePopUp::close() {
    // A view with neither set-up nor stage is left alone, but the current message is cleared in
    // every case, so the next display is accepted.
    if (const auto view = state().view; view && (view->isSetUp() || view->hasStage())) view->close();
    state().current.reset();
}

// Two separate checks, because setUp succeeds without view settings and then leaves the view
// untouched.
platform::DisplayObjectContainer& MessagePopUp::popUpContainer() {
    if (!state().setUp)
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                "MessagePopUp must be setup first using MessagePopUp.setUp()");
    if (!state().view || !state().view->isSetUp())
        throw MessagePopUpError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                                "MessagePopUpView must be setup first using MessagePopUpView.setUp()");
    return state().view->popUpContainer();
}

// Works before setUp too, when it lists the built-in texts. The type is printed by name here,
// whereas Message::toString prints its number.
std::string MessagePopUp::toString() {
    const auto& texts = state().texts;
    std::string summary = state().view ? state().view->toString() : "MessagePopUpView is not set up\n";
    summary += "-------------- MessagePopUp tanslations summary-----------\n";
    for (const auto& [name, field] : requiredTexts()) summary += std::string(name) + ": " + texts.*field + "\n";
    summary += "closeBtnLabel: " + texts.closeBtnLabel + "\n";
    if (const auto& current = state().current) {
        summary += "--------------- Message contents -------------\n";
        summary += "id: " + current->id() + "\n";
        summary += "type: " + MessagePopUpTypesEnum::toString(current->type()) + "\n";
        summary += "priority: " + std::to_string(current->priority()) + "\n";
        summary += "body: " + current->body() + "\n";
    }
    return summary;
}

// Also releases the view, so setStage is needed again before a setUp with view settings.
void MessagePopUp::resetForTests() { state() = State(); }
