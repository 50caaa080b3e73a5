#include "platform/services/UrlOpener.hpp"

#include "platform/xml/TextUtils.hpp"

namespace platform {

bool UrlOpener::isWebAddress(const std::string& url) {
    const std::string lower = asciiLowerCase(url.substr(0, 8));
    const auto hasHostAfter = [&url](size_t prefix) { return url.size() > prefix && url[prefix] != '/'; };
    if (lower.rfind("https://", 0) == 0) return hasHostAfter(8);
    if (lower.rfind("http://", 0) == 0) return hasHostAfter(7);
    return false;
}

bool UrlOpener::openURL(const std::string& url) {
    if (!isWebAddress(url)) throw PlatformError("not a web address: \"" + url + "\"");
    return openAddress(url);
}

bool UrlOpener::openMailAddress(const std::string& mailtoAddress) {
    if (mailtoAddress.rfind("mailto:", 0) != 0) throw PlatformError("not a mailto: address: \"" + mailtoAddress + "\"");
    return openAddress(mailtoAddress);
}

}  // namespace platform
