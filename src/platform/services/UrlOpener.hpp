#pragma once

#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// Opens an address with the program the desktop chooses for it: a web address in the user's browser,
// a mailto: address in their mail program.
class UrlOpener : public CurrentService<UrlOpener> {
public:
    static constexpr const char* SERVICE_NAME = "the browser";

    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; any other is refused with PlatformError, since the
    // addresses come from files and a file: or a custom scheme could start another program. False
    // when no browser could open it.
    bool openURL(const std::string& url);
    // Only a mailto: address is opened, as the application builds it; any other is refused with
    // PlatformError. False when no mail program could open it.
    bool openMailAddress(const std::string& mailtoAddress);

    static bool isWebAddress(const std::string& url);

protected:
    virtual bool openAddress(const std::string& address) = 0;
};

}  // namespace platform
