/*
 * Turns the packaged XML settings into an object whose values have each passed a check or are
 * empty. Loading reads the file and hands its text to the parser, which takes each setting from a
 * child of the root element. A refused value costs only that setting, while an unreadable file or
 * malformed XML gives default settings. Each of these failures leaves an error in the trace, so
 * callers have to test for empty values rather than wait for an exception.
 */
#include "DeploymentSettings.hpp"

#include "platform/package/Package.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// The predicate takes an unsigned char because std::isdigit is undefined for negative values,
// which a plain char can hold for non-ASCII bytes.
bool isMadeOf(const std::string& text, size_t length, const std::function<bool(unsigned char)>& allowed) {
    return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}

// The value, or empty with a trace line naming the setting when the check refuses it.
std::string checked(const std::string& value, const char* name, const std::function<bool(const std::string&)>& check) {
    if (check(value)) return value;
    // The trace names the setting and tells empty from malformed, but leaves out the refused value
    // itself.
    platform::Trace::error(std::string("deployment settings: the ") + name +
                           (value.empty() ? " is missing" : " is malformed") + "; its service is switched off");
    return "";
}

}  // namespace

bool DeploymentSettings::isFacebookAppId(const std::string& text) {
    return isMadeOf(text, 15, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Exactly 20 digits or capitals A to Z: a lower-case letter or a stray space refuses the whole
// key.
bool DeploymentSettings::isAnalyticsApiKey(const std::string& text) {
    return isMadeOf(text, 20, [](unsigned char c) { return std::isdigit(c) != 0 || (c >= 'A' && c <= 'Z'); });
}

DeploymentSettings DeploymentSettings::parse(const std::string& xmlText) {
    std::string error;
    const auto document = platform::XmlDocument::parse(xmlText, &error);
    if (!document) {
        platform::Trace::error("deployment settings: " + FILE_NAME + " is not well-formed XML: " + error);
        return {};
    }
    const auto root = document->root();
    DeploymentSettings settings;
    settings.storeId = checked(root.child("storeId").text(), "store identifier",
                               [](const std::string& text) { return !text.empty(); });
    settings.facebookAppId =
        checked(root.child("facebookAppId").text(), "Facebook application identifier", isFacebookAppId);
    settings.analyticsApiKey = checked(root.child("analyticsApiKey").text(), "analytics API key", isAnalyticsApiKey);
    settings.sharePictureServer = checked(root.child("sharePictureServer").text(), "share picture server",
                                          platform::UrlOpener::isWebAddress);
    settings.storeDeveloperPage = checked(root.child("storeDeveloperPage").text(), "store developer page",
                                          platform::UrlOpener::isWebAddress);
    settings.shopAddress = checked(root.child("shopAddress").text(), "shop address", platform::UrlOpener::isWebAddress);
    // Runs after the check, so a refused address is already empty here, and back() must not be
    // called on an empty string. An address ending in "share//" is kept as "share"; the other two
    // addresses keep their slashes.
    while (!settings.sharePictureServer.empty() && settings.sharePictureServer.back() == '/')
        settings.sharePictureServer.pop_back();
    return settings;
}

DeploymentSettings DeploymentSettings::load() {
    try {
        return parse(platform::Package::readFile(FILE_NAME));
    } catch (const platform::PlatformError& error) {
        // Only file errors arrive here, since parse reports malformed XML through its return value
        // and its own trace line.
        platform::Trace::error(std::string("deployment settings: ") + error.what() + "; the services are switched off");
        return {};
    }
}
