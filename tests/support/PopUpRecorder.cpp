/*
 * Listens for the two kinds of pop-up request on the application's dispatcher and notes each as a
 * plain record, in order of arrival. The pop-up state is reset before listening starts and again
 * after it stops, so requests of one test do not carry over.
 */
#include "support/PopUpRecorder.hpp"

#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"

namespace testing_support {

PopUpRecorder::PopUpRecorder() {
    MessagePopUp::resetForTests();
    ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY, this, &PopUpRecorder::onEvent);
    ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY_TEXTFIELD, this, &PopUpRecorder::onEvent);
}

PopUpRecorder::~PopUpRecorder() {
    // The dispatcher was given this object's address, so both registrations have to go before the
    // object does.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY, this, &PopUpRecorder::onEvent);
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY_TEXTFIELD, this,
                                                    &PopUpRecorder::onEvent);
    MessagePopUp::resetForTests();
}

void PopUpRecorder::onEvent(const platform::Event& event) {
    // The cast relies on onEvent being registered for MessagePopUpEvent types alone.
    const auto& popUp = static_cast<const MessagePopUpEvent&>(event);
    const auto& message = popUp.message();
    // An event without a message is still recorded, with empty texts and type 0.
    _requests.push_back({event.type(), message ? message->id() : "", message ? message->body() : "",
                         message ? message->type() : 0u});
}

std::vector<std::string> PopUpRecorder::shownBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : _requests)
        if (request.eventType == MessagePopUpEvent::DISPLAY) bodies.push_back(request.body);
    return bodies;
}

}  // namespace testing_support
