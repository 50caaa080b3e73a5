#include "platform/locale/LocaleDateFormat.hpp"

#include "platform/files/PlatformError.hpp"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <ctime>
#include <memory>

namespace platform {

namespace {
icu::Locale localeOf(const std::string& localeName) {
    std::string icuName = localeName;
    for (char& c : icuName) {
        if (c == '-') c = '_';
    }
    return icuName.empty() ? icu::Locale::getRoot() : icu::Locale(icuName.c_str());
}
}  // namespace

std::array<std::string, 12> LocaleDateFormat::shortMonthNames(const std::string& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(localeOf(localeName), status);
    if (U_FAILURE(status))
        throw PlatformError("No month names for the locale '" + localeName + "': " + u_errorName(status));
    int32_t count = 0;
    const icu::UnicodeString* months =
        symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::ABBREVIATED);
    std::array<std::string, 12> names;
    for (size_t month = 0; month < names.size() && static_cast<int32_t>(month) < count; ++month)
        months[month].toUTF8String(names[month]);
    return names;
}

std::string LocaleDateFormat::formatDay(double dateMs, const std::string& localeName) {
    // The day is taken from the C library's local time, which follows TZ as set now; ICU keeps its own
    // idea of the local zone once asked. The formatter then writes that day at noon in UTC.
    const auto seconds = static_cast<std::time_t>(std::floor(dateMs / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    std::tm noon{};
    noon.tm_year = local.tm_year;
    noon.tm_mon = local.tm_mon;
    noon.tm_mday = local.tm_mday;
    noon.tm_hour = 12;
    const double noonUtcMs = static_cast<double>(timegm(&noon)) * 1000.0;

    const icu::Locale locale = localeOf(localeName);
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    if (!formatter) throw PlatformError("No date format for the locale '" + localeName + "'");
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString text;
    formatter->format(noonUtcMs, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace platform
