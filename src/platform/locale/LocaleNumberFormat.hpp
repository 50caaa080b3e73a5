#pragma once

#include <string>

namespace platform {

// Numbers written the way people of a locale read them: the locale's decimal and grouping separators,
// at most six fraction digits ("1 234,5" in French, "1,234.5" in American English), through ICU. NaN
// is written "NaN" and the infinities "∞" and "-∞", whatever the locale.
class LocaleNumberFormat {
public:
    LocaleNumberFormat() = delete;

    static constexpr int MAXIMUM_FRACTION_DIGITS = 6;

    // localeName: a language, optionally with a region ("fr_FR", "en", "zh_CN"). A name ICU does not
    // know falls back to its root locale, which writes "1,234.5"; an empty name is the root locale.
    static std::string format(double value, const std::string& localeName);
};

}  // namespace platform
