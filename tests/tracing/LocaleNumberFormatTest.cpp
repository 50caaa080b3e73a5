/*
 * Checks the text LocaleNumberFormat::format gives for a number and a locale name: the grouping
 * and decimal separators, the number of decimals, and one spelling of NaN and the infinities
 * across the locales tried.
 */
#include "platform/locale/LocaleNumberFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::LocaleNumberFormat;

TEST(LocaleNumberFormat, WritesTheSeparatorsOfTheLocale) {
    struct Case {
        const char* locale;
        double value;
        const char* expected;
    };
    // ICU 72's data: French groups with a narrow no-break space, German with a dot.
    const Case cases[] = {
        {"en_US", 1234.5, "1,234.5"},
        {"fr_FR", 1234.5, "1\u202f234,5"},
        {"de_DE", 1234.5, "1.234,5"},
        {"en", 0.25, "0.25"},
        {"fr_FR", -0.02, "-0,02"},
        {"en_US", 3.0, "3"},
        {"en_US", 1.0 / 3.0, "0.333333"},
        {"", 1234.5, "1,234.5"},
    };
    // 1/3 stops after six decimals while 3.0 shows none, so trailing zeros are dropped rather than
    // padded to a fixed width.
    for (const auto& c : cases) EXPECT_EQ(LocaleNumberFormat::format(c.value, c.locale), c.expected) << c.locale;
}

TEST(LocaleNumberFormat, NotANumberAndInfinitiesReadTheSameEverywhere) {
    for (const char* locale : {"fr_FR", "en_US", "zh_CN"}) {
        EXPECT_EQ(LocaleNumberFormat::format(NAN, locale), "NaN");
        EXPECT_EQ(LocaleNumberFormat::format(std::numeric_limits<double>::infinity(), locale), "∞");
        EXPECT_EQ(LocaleNumberFormat::format(-std::numeric_limits<double>::infinity(), locale), "-∞");
    }
}

}  // namespace
