#pragma once

#include <array>
#include <string>

namespace platform {

// Calendar days and times written the way people of a locale read them, through ICU: "Dec 26, 1991" in
// English, "26 déc. 1991" in French.
class LocaleDateFormat {
public:
    LocaleDateFormat() = delete;

    // The local calendar day of dateMs (milliseconds since the epoch), in the locale's medium date
    // style. localeName as for LocaleNumberFormat: a language, optionally with a region ("fr", "zh-CN",
    // "de_DE"); a name ICU does not know falls back to its root locale.
    static std::string formatDay(double dateMs, const std::string& localeName);
    // The local day of dateMs as formatDay writes it, with the local time to the minute in the locale's
    // short time style, on the locale's own 12- or 24-hour clock, joined as the locale joins them:
    // "Dec 26, 1991, 5:17 PM", "26.12.1991, 17:17".
    static std::string formatDayAndTime(double dateMs, const std::string& localeName);
    // The locale's short names of the months, January first ("Jan", "janv.", "Jan.").
    static std::array<std::string, 12> shortMonthNames(const std::string& localeName);
};

}  // namespace platform
