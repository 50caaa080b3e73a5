#pragma once

#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/IMessagePopUpView.hpp"
#include "framework/gui/messagepopup/MessagePopUpTranslations.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>
#include <optional>
#include <string>

// The static front end of the message pop-up: it holds the pop-up texts, decides by type and priority
// whether a new message replaces the one shown, and asks for the pop-up on the application bus. It
// draws nothing itself.
class MessagePopUp {
public:
    MessagePopUp() = delete;

    // Hands over the framework-drawn view, made on the display root (MessagePopUpView), which from
    // then on shows the pop-up requests of the bus. Only where no native dialogs show them.
    static void setStage(std::shared_ptr<IMessagePopUpView> view);

    // Once. translations: the list of messagePopUp elements of the common translation file (none for
    // a missing list); viewSettings: the drawn view's settings, given only where the view draws the
    // pop-ups, which sets the view up first. Refusals are MessagePopUpError, as the pop-up machinery
    // reports its own failures.
    static void setUp(const std::optional<platform::XmlList>& translations,
                      const std::optional<platform::XmlList>& viewSettings = std::nullopt);

    // Shows the message when the replacement rule lets it: nothing current; or an error over a
    // message that is not an error; or the same type with an equal or higher priority. Else dropped.
    static void display(const std::shared_ptr<const Message>& message, int x = 0, int y = 0,
                        bool showOkButton = true, bool showCloseButton = true);
    // Asks for the message as plain text, without the rule and without touching the current message.
    static void displayTextField(const std::shared_ptr<const Message>& message, int x = 0, int y = 0);
    // Lets the drawn view close what it shows, if there is one, then clears the current message.
    static void close();
    // Clears the current message only: for the drawn view, when the user closed its pop-up.
    static void clearCurrentMessage() { state().current.reset(); }
    // The drawn view's container; refused before setUp and before the view's own set-up.
    static platform::DisplayObjectContainer& popUpContainer();

    static bool isSetUp() { return state().setUp; }
    static std::shared_ptr<const Message> currentMessage() { return state().current; }

    static const std::string& errorMessageTitle() { return state().texts.errorMessageTitle; }
    static const std::string& warningMessageTitle() { return state().texts.warningMessageTitle; }
    static const std::string& noticeMessageTitle() { return state().texts.noticeMessageTitle; }
    static const std::string& stdErrorMessage() { return state().texts.stdErrorMessage; }
    static const std::string& stdIOErrorMessage() { return state().texts.stdIOErrorMessage; }
    static const std::string& stdSecurityErrorMessage() { return state().texts.stdSecurityErrorMessage; }
    static const std::string& stdServerErrorMessage() { return state().texts.stdServerErrorMessage; }
    static const std::string& stdDBErrorMessage() { return state().texts.stdDBErrorMessage; }
    static const std::string& fileLoadingMessage() { return state().texts.fileLoadingMessage; }
    static const std::string& closeBtnLabel() { return state().texts.closeBtnLabel; }

    static std::string toString();

    // Back to the state at start: not set up, built-in texts, nothing current. Tests only.
    static void resetForTests();

private:
    struct State {
        bool setUp = false;
        MessagePopUpTranslations texts;
        std::shared_ptr<const Message> current;
        std::shared_ptr<IMessagePopUpView> view;
    };
    static State& state();
};
