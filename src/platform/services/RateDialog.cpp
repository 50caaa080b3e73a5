#include "platform/services/RateDialog.hpp"

#include <cstdio>

namespace platform {

std::string RateDialog::storePageUrl() const {
    std::string url = "https://play.google.com/store/apps/details?id=";
    for (const char c : _storeId) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            url += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

}  // namespace platform
