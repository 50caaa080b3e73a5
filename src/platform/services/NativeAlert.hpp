#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/services/CurrentService.hpp"

#include <string>
#include <vector>

namespace platform {

// The phone's own alert dialog. An alert stays until the user closes it; then every listener of
// NativeAlertEvent::CLOSE hears it, whoever opened it, and tells its own alerts by their id. The
// closing notice always comes on the loop, never inside show().
class NativeAlert : public EventDispatcher, public CurrentService<NativeAlert> {
public:
    static constexpr const char* SERVICE_NAME = "the native alert dialog";

    // The cancel button comes first and answers "0"; the further buttons answer "1", "2" ... in order.
    // The cancel button is the safe answer, the one of an alert closed without a button aimed at (the
    // back key, or a key that chooses a dialog's default); a further button is chosen only on purpose.
    virtual void show(int id, const std::string& title, const std::string& message, const std::string& cancelLabel,
                      const std::vector<std::string>& otherLabels = {}) = 0;
    // Closes the oldest open alert of this id as its cancel button would, as the back key closes a
    // phone's dialog: the closing notice answers "0" and comes on the loop. None open: nothing.
    virtual void dismiss(int id) = 0;

protected:
    // Tells every listener that the alert closed with the given answer.
    void notifyClosed(int id, const std::string& answer);
};

}  // namespace platform
