#pragma once

#include <cstdint>
#include <string>

// Calendar arithmetic on dates held as milliseconds since 1970-01-01T00:00:00Z. Local fields and
// offsets follow the C library's current time-zone rules (TZ; a program that changes TZ calls tzset).
// Every operation returns a new date; a NaN date gives NaN (or false, or 0 for the differences).
//
// Building a date from local fields carries out-of-range fields into the next larger one (day 0 is
// the last day of the month before). A wall-clock time that the zone skips (a spring change) moves
// forward by the gap; one that it repeats (an autumn change) takes the earlier instant.
class DateUtils final {
public:
    DateUtils() = delete;

    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MILLIS_PER_SECOND = 1000;
    static constexpr int MILLIS_PER_MINUTE = 60000;
    static constexpr int MILLIS_PER_HOUR = 3600000;
    static constexpr int MILLIS_PER_DAY = 86400000;

    static bool isSameDay(double a, double b);
    static bool isSameInstant(double a, double b) { return a == b; }

    // Month and year shifts keep the day of month and the wall-clock time; when the target month is
    // too short they give its last day. The month index plus the count is truncated toward zero.
    static double addYears(double date, double years);
    static double addMonths(double date, double months);
    static double removeYears(double date, double years);
    static double removeMonths(double date, double months);

    // Day and week shifts move to the calendar day that many days away at the same wall-clock time,
    // whatever daylight-saving changes lie between.
    static double addWeeks(double date, std::int32_t weeks);
    static double addDays(double date, std::int32_t days);
    static double removeWeeks(double date, std::int32_t weeks);
    static double removeDays(double date, std::int32_t days);

    // Exact shifts in elapsed time.
    static double addHours(double date, std::int32_t hours);
    static double addMinutes(double date, std::int32_t minutes);
    static double addSeconds(double date, std::int32_t seconds);
    static double addMilliseconds(double date, std::int32_t milliseconds);
    static double removeHours(double date, std::int32_t hours);
    static double removeMinutes(double date, std::int32_t minutes);
    static double removeSeconds(double date, std::int32_t seconds);
    static double removeMilliseconds(double date, std::int32_t milliseconds);

    // One local field replaced, carried when out of range. setYear reads 0 to 99 as 1900 to 1999;
    // setYear and setMonth give the last day of the target month when it is too short.
    static double setYear(double date, std::int32_t year);
    static double setMonth(double date, std::int32_t month);
    static double setDay(double date, std::int32_t day);
    static double setHours(double date, std::int32_t hours);
    static double setMinutes(double date, std::int32_t minutes);
    static double setSeconds(double date, std::int32_t seconds);
    static double setMilliseconds(double date, std::int32_t milliseconds);

    // The instant whose local fields show the date's UTC time.
    static double getUTCDate(double date);
    static double getDateForOffset(double date, std::int32_t minutes);

    static double getStartOfYear(double date);
    static double getStartOfMonth(double date);
    // The Sunday on or before the date.
    static double getStartOfWeek(double date);
    static double getStartOfDay(double date);
    static double getUTCStartOfDay(double date);
    static double getEndOfYear(double date);
    // The last day of the date's month at 23:59:59.999.
    static double getEndOfMonth(double date);
    // The Saturday on or after the date at 23:59:59.999.
    static double getEndOfWeek(double date);
    static double getEndOfDay(double date);
    static double getUTCEndOfDay(double date);

    // From a to b in local wall-clock time, rounded up to a whole unit (23 hours count as 1 day).
    static std::int32_t getDaysDiff(double a, double b);
    static std::int32_t getHoursDiff(double a, double b);
    static std::int32_t getMinutesDiff(double a, double b);

    // a plus a uniformly drawn share of the span between the two dates, rounded to the millisecond,
    // halves up. When b is before a the result lies after a, within a span of the same length.
    static double getRandomDateBetweenDates(double a, double b);
    // The same with the uniform number r in [0, 1) given.
    static double getRandomDateBetweenDates(double a, double b, double r);

    // The current local offset as "GMT+0100" (east of Greenwich and at Greenwich "+", west "-").
    static std::string getLocalTimeZoneCode();

    static bool isLeapYear(double date);
    static bool isWeekEnd(double date);
    static bool isWeekDay(double date);

    // Now, on the day before or after, at the same wall-clock time.
    static double getYesterday();
    static double getTomorrow();
};
