#pragma once

#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <string>
#include <vector>

namespace testing_support {

// Records every pop-up request sent on the application bus while it lives, and clears the pop-up
// front end's state before and after, so that each test starts from nothing current.
class PopUpRecorder : public platform::ListenerOwner {
public:
    struct Request {
        std::string eventType;
        std::string id;
        std::string body;
        uint32_t type;
    };

    PopUpRecorder();
    ~PopUpRecorder();
    PopUpRecorder(const PopUpRecorder&) = delete;
    PopUpRecorder& operator=(const PopUpRecorder&) = delete;

    const std::vector<Request>& requests() const { return _requests; }
    // The bodies of the "MessagePopUpEvent_display" requests, in order.
    std::vector<std::string> shownBodies() const;
    void clear() { _requests.clear(); }

private:
    void onEvent(const platform::Event& event);
    std::vector<Request> _requests;
};

}  // namespace testing_support
