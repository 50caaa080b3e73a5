#pragma once

#include <string>

namespace platform {

// The view framework's own texts, such as the labels of a toggle switch, in the user's language: the
// system's (SystemInformation::systemLanguage), read when a text is asked for. The framework has them
// in English, French, German, Spanish, Italian, Portuguese, Russian, Chinese, Japanese and Korean; any
// other language gets the English ones.
class FrameworkTexts {
public:
    FrameworkTexts() = delete;

    struct Texts {
        std::string toggleSwitchSelectedLabel;
        std::string toggleSwitchUnselectedLabel;
    };

    // The texts in the system's language.
    static const Texts& current();
    // The texts in a language named as systemLanguage names it ("fr", "zh-TW").
    static const Texts& forLanguage(const std::string& language);
};

}  // namespace platform
