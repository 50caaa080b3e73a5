#pragma once

#include <optional>
#include <string>

namespace platform {

// What the running machine tells the application about itself.
class SystemInformation {
public:
    SystemInformation() = delete;

    // The runtime's version string: the three-letter code of the operating system the program runs
    // on ("LNX", "AND", "WIN", "MAC", "IOS", "QNX"), a blank and the system's release.
    static std::string runtimeVersion();
    // The URL the program was loaded from: a file URL of the application package.
    static std::string loadUrl();
    // The user's language: two lower-case letters ("fr"), or "zh-CN" / "zh-TW" for Chinese, from the
    // locale variables (LC_ALL, LC_MESSAGES, LANG, then the first entry of LANGUAGE); "en" for the
    // C and POSIX locales or when none is set.
    static std::string systemLanguage();

    // The language of a locale name such as "pt_BR.UTF-8@euro", by the rule of systemLanguage.
    static std::string languageOfLocale(const std::string& localeName);

    // Replaces what the machine reports, for tests and headless tools; a field left empty keeps the
    // machine's own answer. clearOverrides() goes back to the machine.
    struct Overrides {
        std::optional<std::string> runtimeVersion = std::nullopt;
        std::optional<std::string> loadUrl = std::nullopt;
        std::optional<std::string> systemLanguage = std::nullopt;
    };
    static void setOverrides(Overrides overrides);
    static void clearOverrides() { setOverrides({}); }
};

}  // namespace platform
