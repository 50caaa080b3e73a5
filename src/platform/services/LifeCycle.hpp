#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// The application's life cycle on the phone: it comes to the foreground (ACTIVATE) and goes to the
// background (DEACTIVATE); the hardware back key is released (BACK_KEY_UP, with the platform's own
// handling of the key suppressed); the application is about to end (EXITING). Events come on the loop.
class LifeCycle : public EventDispatcher, public CurrentService<LifeCycle> {
public:
    static constexpr const char* SERVICE_NAME = "the application life cycle";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string EXITING = "exiting";
    static inline const std::string BACK_KEY_UP = "backKeyUp";

    // The application's own exiting notice, which it raises before a programmatic exit.
    void raiseExiting() { dispatchEvent(Event(EXITING)); }
    // Ends the application, without confirmation.
    virtual void exit() = 0;
    // Whether the screen stays on (neither dims nor locks) while the application runs.
    virtual void setKeepAwake(bool keepAwake) = 0;
};

}  // namespace platform
