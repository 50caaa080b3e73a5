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

// The style of every day written, alone or with its time, so that a date reads alike on every screen.
constexpr auto DAY_STYLE = icu::DateFormat::kMedium;

// The wall clock of dateMs is taken from the C library's local time, which follows TZ as set now; ICU
// keeps its own idea of the local zone once asked. The formatters then write that wall clock in UTC.
std::tm localWallClock(double dateMs) {
    const auto seconds = static_cast<std::time_t>(std::floor(dateMs / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

double asUtcMs(std::tm wallClock) { return static_cast<double>(timegm(&wallClock)) * 1000.0; }

std::string formatInUtc(icu::DateFormat* created, double utcMs, const std::string& localeName) {
    std::unique_ptr<icu::DateFormat> formatter(created);
    if (!formatter) throw PlatformError("No date format for the locale '" + localeName + "'");
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString text;
    formatter->format(utcMs, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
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
    std::tm noon = localWallClock(dateMs);
    noon.tm_hour = 12;
    noon.tm_min = noon.tm_sec = 0;
    return formatInUtc(icu::DateFormat::createDateInstance(DAY_STYLE, localeOf(localeName)), asUtcMs(noon), localeName);
}

std::string LocaleDateFormat::formatDayAndTime(double dateMs, const std::string& localeName) {
    return formatInUtc(
        icu::DateFormat::createDateTimeInstance(DAY_STYLE, icu::DateFormat::kShort, localeOf(localeName)),
        asUtcMs(localWallClock(dateMs)), localeName);
}

}  // namespace platform
