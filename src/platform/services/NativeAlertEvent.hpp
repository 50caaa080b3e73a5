#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

namespace platform {

// An alert of the native alert dialog was closed: its id and the answer, the button's number as text.
class NativeAlertEvent : public Event {
public:
    static inline const std::string CLOSE = "nativeAlertClose";

    NativeAlertEvent(std::string type, int dialogId, std::string answer);

    int dialogId() const { return _dialogId; }
    const std::string& answer() const { return _answer; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int _dialogId;
    std::string _answer;
};

}  // namespace platform
