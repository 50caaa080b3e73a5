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

void UrlOpener::openURL(const std::string& url, Outcome outcome) {
    if (!isWebAddress(url)) throw PlatformError("not a web address: \"" + escaped(url) + "\"");
    open(url, std::move(outcome));
}

void UrlOpener::openMailAddress(const std::string& mailtoAddress, Outcome outcome) {
    if (mailtoAddress.rfind("mailto:", 0) != 0)
        throw PlatformError("not a mailto: address: \"" + escaped(mailtoAddress) + "\"");
    open(mailtoAddress, std::move(outcome));
}

void UrlOpener::open(const std::string& address, Outcome outcome) {
    openAddress(address, [alive = _lifetime.watch(), outcome = std::move(outcome)](bool opened) {
        if (alive.alive()) outcome(opened);
    });
}

}  // namespace platform
