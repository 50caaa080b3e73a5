#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

// Notices of the console and of the failed-measure page, sent on the application bus.
class ConsoleEvent : public platform::Event {
public:
    // The console wants the torch on (a live measure starts) or off (it ends or is stopped).
    static inline const std::string CONSOLE_SWITCH_FLASH_ON = "ConsoleSwitchFlashOn";
    static inline const std::string CONSOLE_SWITCH_FLASH_OFF = "ConsoleSwitchFlashOff";
    // The failed-measure page's retry and help buttons.
    static inline const std::string FAIL_RETRY_CALL = "FailRetryCall";
    static inline const std::string FAIL_HELP_CALL = "FailHelpCall";

    explicit ConsoleEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;
};
