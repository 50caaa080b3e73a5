#include "framework/toolbox/utilities/DateUtils.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <random>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double SECONDS_PER_DAY = 86400;
// Dates beyond about 285 000 years from 1970 are not dates (the range of the ECMAScript dates
// these values come from is smaller still); refusing them keeps every field within an int.
constexpr double MAX_MILLIS = 9e18;

struct LocalFields {
    std::int64_t year = 0;
    std::int64_t month = 0;  // 0 to 11
    std::int64_t day = 1;    // 1 to 31
    int weekday = 0;         // 0 = Sunday
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    double millis = 0;
    // Minutes to add to local time to get UTC.
    int offsetMinutes = 0;
};

// Seconds east of UTC at the instant `utcSeconds`, or nothing outside what the C library handles.
std::optional<long> utcOffsetAt(std::int64_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm fields{};
    if (!localtime_r(&time, &fields)) return std::nullopt;
    return fields.tm_gmtoff;
}

std::optional<LocalFields> localFieldsOf(double date) {
    if (!std::isfinite(date) || std::fabs(date) > MAX_MILLIS) return std::nullopt;
    const double seconds = std::floor(date / 1000);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (!localtime_r(&time, &fields)) return std::nullopt;
    LocalFields local;
    local.year = fields.tm_year + std::int64_t{1900};
    local.month = fields.tm_mon;
    local.day = fields.tm_mday;
    local.weekday = fields.tm_wday;
    local.hours = fields.tm_hour;
    local.minutes = fields.tm_min;
    local.seconds = fields.tm_sec;
    local.millis = date - seconds * 1000;
    local.offsetMinutes = static_cast<int>(-fields.tm_gmtoff / 60);
    return local;
}

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days from 1970-01-01 to the first of the month, proleptic Gregorian (month 0 to 11).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month) {
    std::int64_t y = year - (month < 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = (month + 10) % 12;  // March = 0
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The UTC instant, in seconds, of a local wall-clock time given in seconds as if it were UTC.
std::optional<std::int64_t> utcOfWallClock(std::int64_t wallSeconds) {
    // The offsets a day before and a day after bracket any one change of the zone's rules.
    const auto before = utcOffsetAt(wallSeconds - static_cast<std::int64_t>(SECONDS_PER_DAY));
    const auto after = utcOffsetAt(wallSeconds + static_cast<std::int64_t>(SECONDS_PER_DAY));
    if (!before || !after) return std::nullopt;
    const std::int64_t withBefore = wallSeconds - *before;
    const std::int64_t withAfter = wallSeconds - *after;
    const bool beforeFits = utcOffsetAt(withBefore) == before;
    const bool afterFits = utcOffsetAt(withAfter) == after;
    if (beforeFits && afterFits) return std::min(withBefore, withAfter);  // a repeated hour: the earlier one
    if (afterFits) return withAfter;
    // Either the plain case, or a skipped hour: read with the offset before the change, the time
    // lands after the gap, as far past it as it was into it.
    return withBefore;
}

// Local calendar fields as reals, so that a shift can take them out of range before they carry.
struct CalendarFields {
    double year;
    double month;
    double day;
    double hours;
    double minutes;
    double seconds;
    double millis;
};

CalendarFields calendarFieldsOf(const LocalFields& local) {
    return {static_cast<double>(local.year),    static_cast<double>(local.month),   static_cast<double>(local.day),
            static_cast<double>(local.hours),   static_cast<double>(local.minutes), static_cast<double>(local.seconds),
            local.millis};
}

double dateOf(const CalendarFields& fields) {
    for (double field : {fields.year, fields.month, fields.day, fields.hours, fields.minutes, fields.seconds,
                         fields.millis}) {
        if (!std::isfinite(field) || std::fabs(field) > 1e15) return NaN;
    }
    const auto wholeMonth = static_cast<std::int64_t>(fields.month);
    const std::int64_t carriedYear = static_cast<std::int64_t>(fields.year) + floorDiv(wholeMonth, 12);
    const std::int64_t monthInYear = wholeMonth - floorDiv(wholeMonth, 12) * 12;
    if (std::llabs(carriedYear) > 300000) return NaN;
    const double days = static_cast<double>(daysFromCivil(carriedYear, monthInYear)) + fields.day - 1;
    const double wallMillis =
        ((days * 24 + fields.hours) * 60 + fields.minutes) * 60000 + fields.seconds * 1000 + fields.millis;
    if (!std::isfinite(wallMillis) || std::fabs(wallMillis) > MAX_MILLIS) return NaN;
    const double wallSeconds = std::floor(wallMillis / 1000);
    const auto utcSeconds = utcOfWallClock(static_cast<std::int64_t>(wallSeconds));
    if (!utcSeconds) return NaN;
    return static_cast<double>(*utcSeconds) * 1000 + (wallMillis - wallSeconds * 1000);
}

// The date whose local fields are those of `date` after `change`.
template <class Change>
double withLocalFields(double date, Change change) {
    const auto local = localFieldsOf(date);
    if (!local) return NaN;
    CalendarFields fields = calendarFieldsOf(*local);
    change(fields, *local);
    return dateOf(fields);
}

void startOfDay(CalendarFields& fields) { fields.hours = fields.minutes = fields.seconds = fields.millis = 0; }

void endOfDay(CalendarFields& fields) {
    fields.hours = 23;
    fields.minutes = 59;
    fields.seconds = 59;
    fields.millis = 999;
}

// When the source's day of month did not fit in the target month, it carried into the next one:
// step back to the last day of the target month, keeping the wall-clock time.
double shortMonthCorrected(double source, double result) {
    const auto original = localFieldsOf(source);
    const auto shifted = localFieldsOf(result);
    if (!original || !shifted || original->day <= shifted->day) return result;
    return DateUtils::addDays(result, static_cast<std::int32_t>(-shifted->day));
}

double monthShifted(double date, double months) {
    // The sum of the month index and the count is truncated, as the month setter of the dates these
    // values come from truncates its argument.
    return shortMonthCorrected(date, withLocalFields(date, [months](CalendarFields& fields, const LocalFields&) {
                                   fields.month = std::trunc(fields.month + months);
                               }));
}

// A calendar-day shift from the local fields rather than by 24-hour steps: where a zone changes its
// offset at midnight, 24 hours after 00:30 can be 00:30 of the same day.
double dayShifted(double date, double days) {
    return withLocalFields(date, [days](CalendarFields& fields, const LocalFields&) { fields.day += days; });
}

std::int32_t roundedUpDifference(double a, double b, double unitMillis) {
    const auto localA = localFieldsOf(a);
    const auto localB = localFieldsOf(b);
    if (!localA || !localB) return 0;
    const double span = b - a + static_cast<double>(localA->offsetMinutes - localB->offsetMinutes) * 60000;
    const double units = std::ceil(span / unitMillis);
    if (units >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (units <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(units);
}

double nowMillis() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

bool DateUtils::isSameDay(double a, double b) {
    const auto localA = localFieldsOf(a);
    const auto localB = localFieldsOf(b);
    return localA && localB && localA->year == localB->year && localA->month == localB->month &&
           localA->day == localB->day;
}

double DateUtils::addYears(double date, double years) { return addMonths(date, years * MONTHS_PER_YEAR); }
double DateUtils::addMonths(double date, double months) { return monthShifted(date, months); }
double DateUtils::removeYears(double date, double years) { return removeMonths(date, years * MONTHS_PER_YEAR); }
double DateUtils::removeMonths(double date, double months) { return monthShifted(date, -months); }

double DateUtils::addWeeks(double date, std::int32_t weeks) { return dayShifted(date, weeks * 7.0); }
double DateUtils::addDays(double date, std::int32_t days) { return dayShifted(date, days); }
double DateUtils::removeWeeks(double date, std::int32_t weeks) { return dayShifted(date, -(weeks * 7.0)); }
double DateUtils::removeDays(double date, std::int32_t days) { return dayShifted(date, -static_cast<double>(days)); }

double DateUtils::addHours(double date, std::int32_t hours) { return date + hours * double{MILLIS_PER_HOUR}; }
double DateUtils::addMinutes(double date, std::int32_t minutes) { return date + minutes * double{MILLIS_PER_MINUTE}; }
double DateUtils::addSeconds(double date, std::int32_t seconds) { return date + seconds * double{MILLIS_PER_SECOND}; }
double DateUtils::addMilliseconds(double date, std::int32_t milliseconds) { return date + milliseconds; }
double DateUtils::removeHours(double date, std::int32_t hours) { return date - hours * double{MILLIS_PER_HOUR}; }
double DateUtils::removeMinutes(double date, std::int32_t minutes) {
    return date - minutes * double{MILLIS_PER_MINUTE};
}
double DateUtils::removeSeconds(double date, std::int32_t seconds) {
    return date - seconds * double{MILLIS_PER_SECOND};
}
double DateUtils::removeMilliseconds(double date, std::int32_t milliseconds) { return date - milliseconds; }

double DateUtils::setYear(double date, std::int32_t year) {
    // Inherited from the date objects these values come from: a two-digit year is of the 1900s.
    const double fullYear = (year >= 0 && year <= 99) ? 1900.0 + year : year;
    return shortMonthCorrected(date, withLocalFields(date, [fullYear](CalendarFields& fields, const LocalFields&) {
                                   fields.year = fullYear;
                               }));
}

double DateUtils::setMonth(double date, std::int32_t month) {
    return shortMonthCorrected(
        date, withLocalFields(date, [month](CalendarFields& fields, const LocalFields&) { fields.month = month; }));
}

double DateUtils::setDay(double date, std::int32_t day) {
    return withLocalFields(date, [day](CalendarFields& fields, const LocalFields&) { fields.day = day; });
}

double DateUtils::setHours(double date, std::int32_t hours) {
    return withLocalFields(date, [hours](CalendarFields& fields, const LocalFields&) { fields.hours = hours; });
}

double DateUtils::setMinutes(double date, std::int32_t minutes) {
    return withLocalFields(date, [minutes](CalendarFields& fields, const LocalFields&) { fields.minutes = minutes; });
}

double DateUtils::setSeconds(double date, std::int32_t seconds) {
    return withLocalFields(date, [seconds](CalendarFields& fields, const LocalFields&) { fields.seconds = seconds; });
}

double DateUtils::setMilliseconds(double date, std::int32_t milliseconds) {
    return withLocalFields(
        date, [milliseconds](CalendarFields& fields, const LocalFields&) { fields.millis = milliseconds; });
}

double DateUtils::getUTCDate(double date) {
    const auto local = localFieldsOf(date);
    if (!local) return NaN;
    return getDateForOffset(date, local->offsetMinutes);
}

double DateUtils::getDateForOffset(double date, std::int32_t minutes) {
    return date + minutes * double{MILLIS_PER_MINUTE};
}

double DateUtils::getStartOfYear(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields&) {
        fields.month = 0;
        fields.day = 1;
        startOfDay(fields);
    });
}

double DateUtils::getStartOfMonth(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields&) {
        fields.day = 1;
        startOfDay(fields);
    });
}

double DateUtils::getStartOfWeek(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields& local) {
        fields.day -= local.weekday;
        startOfDay(fields);
    });
}

double DateUtils::getStartOfDay(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields&) { startOfDay(fields); });
}

double DateUtils::getUTCStartOfDay(double date) { return std::floor(date / MILLIS_PER_DAY) * MILLIS_PER_DAY; }

double DateUtils::getEndOfYear(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields&) {
        fields.month = 11;
        fields.day = 31;
        endOfDay(fields);
    });
}

double DateUtils::getEndOfMonth(double date) { return getEndOfDay(addDays(addMonths(getStartOfMonth(date), 1), -1)); }

double DateUtils::getEndOfWeek(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields& local) {
        fields.day += 6 - local.weekday;
        endOfDay(fields);
    });
}

double DateUtils::getEndOfDay(double date) {
    return withLocalFields(date, [](CalendarFields& fields, const LocalFields&) { endOfDay(fields); });
}

double DateUtils::getUTCEndOfDay(double date) { return getUTCStartOfDay(date) + (MILLIS_PER_DAY - 1); }

std::int32_t DateUtils::getDaysDiff(double a, double b) { return roundedUpDifference(a, b, MILLIS_PER_DAY); }
std::int32_t DateUtils::getHoursDiff(double a, double b) { return roundedUpDifference(a, b, MILLIS_PER_HOUR); }
std::int32_t DateUtils::getMinutesDiff(double a, double b) { return roundedUpDifference(a, b, MILLIS_PER_MINUTE); }

double DateUtils::getRandomDateBetweenDates(double a, double b) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return getRandomDateBetweenDates(a, b, std::uniform_real_distribution<double>(0, 1)(generator));
}

double DateUtils::getRandomDateBetweenDates(double a, double b, double r) {
    if (!std::isfinite(a) || !std::isfinite(b)) return NaN;
    const double offset = std::floor(r * std::fabs(b - a) + 0.5);
    return a + offset;
}

std::string DateUtils::getLocalTimeZoneCode() {
    const auto local = localFieldsOf(nowMillis());
    const int eastMinutes = local ? -local->offsetMinutes : 0;
    const int magnitude = eastMinutes < 0 ? -eastMinutes : eastMinutes;
    char code[16];
    std::snprintf(code, sizeof code, "GMT%c%02d%02d", eastMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return code;
}

bool DateUtils::isLeapYear(double date) {
    const auto local = localFieldsOf(date);
    if (!local) return false;
    const std::int64_t year = local->year;
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

bool DateUtils::isWeekEnd(double date) {
    const auto local = localFieldsOf(date);
    return local && (local->weekday == 0 || local->weekday == 6);
}

bool DateUtils::isWeekDay(double date) { return !isWeekEnd(date); }

double DateUtils::getYesterday() { return removeDays(nowMillis(), 1); }
double DateUtils::getTomorrow() { return addDays(nowMillis(), 1); }
