/*
 * Writes a number through an ICU formatter built anew on every call, after settling NaN and the
 * infinities itself.
 */
#include "platform/locale/LocaleNumberFormat.hpp"

#include "platform/files/PlatformError.hpp"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace platform {

std::string LocaleNumberFormat::format(double value, const std::string& localeName) {
    // ICU's own symbols for these differ between locales and versions; one spelling keeps them readable.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = localeName.empty() ? icu::Locale::getRoot() : icu::Locale(localeName.c_str());
    std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createInstance(locale, status));
    // ICU reports failure through the status, and the null check covers a missing formatter before
    // it is used.
    if (U_FAILURE(status) || !formatter) {
        throw PlatformError(std::string("No number format for the locale '") + localeName +
                            "': " + u_errorName(status));
    }
    // This is a maximum, so digits beyond it are rounded away and none are padded: 0.12345678
    // keeps 0.123457, and 2.0000001 becomes 2.
    formatter->setMaximumFractionDigits(MAXIMUM_FRACTION_DIGITS);
    icu::UnicodeString text;
    formatter->format(value, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace platform
