#pragma once

#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// Opens a web address in the user's browser.
class UrlOpener : public CurrentService<UrlOpener> {
public:
    static constexpr const char* SERVICE_NAME = "the browser";

    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; any other is refused with PlatformError, since the
    // addresses come from files and a file: or a custom scheme could start another program. False
    // when no browser could open it.
    bool openURL(const std::string& url);

    static bool isWebAddress(const std::string& url);

protected:
    virtual bool openWebAddress(const std::string& url) = 0;
};

}  // namespace platform
