#include "platform/services/SystemInformation.hpp"

#include "platform/package/Package.hpp"
#include "platform/xml/TextUtils.hpp"

#include <cstdlib>

#include <sys/utsname.h>

namespace platform {

namespace {
SystemInformation::Overrides& overrides() {
    static SystemInformation::Overrides instance;
    return instance;
}

constexpr const char* operatingSystemCode() {
#if defined(__ANDROID__)
    return "AND";
#elif defined(__linux__)
    return "LNX";
#elif defined(_WIN32)
    return "WIN";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return "IOS";
#elif defined(__APPLE__)
    return "MAC";
#elif defined(__QNX__)
    return "QNX";
#else
    return "UNK";
#endif
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string SystemInformation::runtimeVersion() {
    if (overrides().runtimeVersion) return *overrides().runtimeVersion;
    struct utsname system {};
    const std::string release = uname(&system) == 0 ? system.release : "";
    return std::string(operatingSystemCode()) + " " + release;
}

std::string SystemInformation::loadUrl() {
    if (overrides().loadUrl) return *overrides().loadUrl;
    return "file://" + Package::root().string();
}

std::string SystemInformation::languageOfLocale(const std::string& localeName) {
    const auto end = localeName.find_first_of("_.@-");
    const std::string language = asciiLowerCase(localeName.substr(0, end));
    if (language.empty() || language == "c" || language == "posix") return "en";
    if (language != "zh") return language;
    // Traditional Chinese is written in Taiwan, Hong Kong and Macao; simplified everywhere else.
    const std::string region = end == std::string::npos ? "" : asciiLowerCase(localeName.substr(end + 1, 2));
    return region == "tw" || region == "hk" || region == "mo" ? "zh-TW" : "zh-CN";
}

std::string SystemInformation::systemLanguage() {
    if (overrides().systemLanguage) return *overrides().systemLanguage;
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = environmentValue(name); !locale.empty()) break;
    const std::string language = languageOfLocale(locale);
    // As gettext does: LANGUAGE, a list of preferences, counts only outside the C locale.
    const std::string preferences = environmentValue("LANGUAGE");
    const bool cLocale = language == "en" && asciiLowerCase(locale.substr(0, 2)) != "en";
    if (cLocale || preferences.empty()) return language;
    return languageOfLocale(preferences.substr(0, preferences.find(':')));
}

void SystemInformation::setOverrides(Overrides newOverrides) { overrides() = std::move(newOverrides); }

}  // namespace platform
