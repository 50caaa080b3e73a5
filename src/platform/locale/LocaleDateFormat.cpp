#include "platform/locale/LocaleDateFormat.hpp"

#include "platform/package/Package.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <ctime>
#include <memory>

namespace platform {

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

    std::string icuName = localeName;
    for (char& c : icuName) {
        if (c == '-') c = '_';
    }
    const icu::Locale locale = icuName.empty() ? icu::Locale::getRoot() : icu::Locale(icuName.c_str());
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
