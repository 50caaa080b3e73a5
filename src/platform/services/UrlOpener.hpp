#pragma once

#include "platform/events/LifetimeToken.hpp"
#include "platform/services/CurrentService.hpp"

#include <functional>
#include <string>

namespace platform {

// Opens an address with the program the desktop chooses for it: a web address in the user's browser,
// a mailto: address in their mail program. Whether the desktop could open it is known only later: the
// outcome comes on the loop, never inside the call, and never once the opener is gone.
class UrlOpener : public CurrentService<UrlOpener> {
public:
    static constexpr const char* SERVICE_NAME = "the browser";

    // True when the desktop opened the address; false when it found no program for it, or the
    // program it started failed.
    using Outcome = std::function<void(bool opened)>;

    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; any other is refused with PlatformError, since the
    // addresses come from files and a file: or a custom scheme could start another program.
    void openURL(const std::string& url, Outcome outcome);
    // Only a mailto: address is opened, as the application builds it; any other is refused with
    // PlatformError.
    void openMailAddress(const std::string& mailtoAddress, Outcome outcome);

    static bool isWebAddress(const std::string& url);

protected:
    // Tells the outcome on the loop, after the call has returned.
    virtual void openAddress(const std::string& address, Outcome outcome) = 0;

private:
    void open(const std::string& address, Outcome outcome);

    LifetimeToken _lifetime;
};

}  // namespace platform
