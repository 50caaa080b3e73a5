/*
 * Checks the date arithmetic of DateUtils on doubles that count milliseconds since 1970 UTC and
 * may be NaN. The results depend on the process-wide TZ variable, so ScopedTimeZone fixes it for
 * each test that works with local time: Paris for ordinary summer time, Sao Paulo for a clock
 * change at midnight. Tests build their inputs from wall-clock fields with local() and compare
 * results as text through shown(), both of which rely on the C library. expectShifts() does this
 * for whole tables of cases.
 */
#include "framework/toolbox/utilities/DateUtils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs a test under one time zone and gives the previous one back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied into a string, since the pointer from getenv may no longer be valid once setenv
        // replaces the variable.
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new zone; localtime_r is not required to read TZ by
        // itself.
        tzset();
    }
    ~ScopedTimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, which brings back the system's
            // default zone.
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

// A local wall-clock time through the C library's own mktime: an oracle independent of DateUtils,
// used only for times that exist once in the zone.
double local(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0, int millis = 0) {
    std::tm fields{};
    // tm counts years from 1900 and months from 0: March 2013 is tm_year 113 and tm_mon 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hours;
    fields.tm_min = minutes;
    fields.tm_sec = seconds;
    // Lets mktime find out whether summer time applies; with 0, 10:00 on a July day in Paris would
    // come out an hour late.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields)) * 1000 + millis;
}

// The local fields of a date as "2013-03-31 12:00:00.000".
std::string shown(double date) {
    // Converting NaN to time_t would be undefined, so it gets a text of its own.
    if (std::isnan(date)) return "NaN";
    // Rounds down rather than towards zero, so that the milliseconds stay within 0 to 999 before
    // 1970 too: -1 gives second -1 and millisecond 999.
    const double seconds = std::floor(date / 1000);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    localtime_r(&time, &fields);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                  static_cast<int>(date - seconds * 1000));
    return text;
}

constexpr double HOUR = DateUtils::MILLIS_PER_HOUR;

// One table row: the label printed on failure, the date computed and the local fields expected of
// it.
struct Shift {
    const char* name;
    double result;
    const char* expected;
};

// The results are computed while the list is built in the test body, so the fixture's zone is
// already in force.
void expectShifts(std::initializer_list<Shift> shifts) {
    for (const auto& shift : shifts) EXPECT_EQ(shown(shift.result), shift.expected) << shift.name;
}

class DateUtilsInParis : public testing::Test {
protected:
    // As a fixture member it is set before each test body runs and put back after it.
    ScopedTimeZone zone{"Europe/Paris"};
};

TEST_F(DateUtilsInParis, ShiftsMonthsAndYearsWithoutRunningPastShortMonths) {
    using D = DateUtils;
    // A day the target month lacks becomes that month's last day, while setDay carries over: day
    // 32 of January is 1 February. Months count from 0 and sums are truncated: January plus 1.5 is
    // 1.5, so February; June minus 1.5 is 3.5, so April. Half a year is six months. setMonth with
    // 13 therefore means February of the next year, where day 31 becomes 28. A two-digit year
    // belongs to the 1900s, so 13 is 1913.
    expectShifts({
        {"31 January plus a month", D::addMonths(local(2013, 1, 31, 10, 15), 1), "2013-02-28 10:15:00.000"},
        {"31 January plus a month, leap year", D::addMonths(local(2012, 1, 31, 10, 15), 1), "2012-02-29 10:15:00.000"},
        {"30 April plus a month", D::addMonths(local(2013, 4, 30, 8), 1), "2013-05-30 08:00:00.000"},
        {"31 March minus a month", D::removeMonths(local(2013, 3, 31, 8), 1), "2013-02-28 08:00:00.000"},
        {"31 January plus 13 months", D::addMonths(local(2013, 1, 31), 13), "2014-02-28 00:00:00.000"},
        {"15 January minus a month", D::removeMonths(local(2013, 1, 15), 1), "2012-12-15 00:00:00.000"},
        {"29 February plus a year", D::addYears(local(2012, 2, 29, 9), 1), "2013-02-28 09:00:00.000"},
        {"29 February minus four years", D::removeYears(local(2012, 2, 29, 9), 4), "2008-02-29 09:00:00.000"},
        {"a month and a half: the sum is truncated", D::addMonths(local(2013, 1, 10), 1.5), "2013-02-10 00:00:00.000"},
        {"June minus a month and a half", D::removeMonths(local(2013, 6, 10), 1.5), "2013-04-10 00:00:00.000"},
        {"half a year", D::addYears(local(2013, 1, 10), 0.5), "2013-07-10 00:00:00.000"},
        {"into summer time at the same wall-clock time", D::addMonths(local(2013, 3, 15, 12), 1),
         "2013-04-15 12:00:00.000"},
        {"setYear on 29 February", D::setYear(local(2012, 2, 29, 9), 2013), "2013-02-28 09:00:00.000"},
        {"setYear of two digits", D::setYear(local(2012, 5, 1), 13), "1913-05-01 00:00:00.000"},
        {"setMonth past the year", D::setMonth(local(2013, 1, 31), 13), "2014-02-28 00:00:00.000"},
        {"setDay carries", D::setDay(local(2013, 1, 15), 32), "2013-02-01 00:00:00.000"},
        {"setDay 0 is the last day before", D::setDay(local(2013, 3, 15), 0), "2013-02-28 00:00:00.000"},
        {"setHours carries", D::setHours(local(2013, 1, 15, 10), 25), "2013-01-16 01:00:00.000"},
        {"setMinutes", D::setMinutes(local(2013, 1, 15, 10), 75), "2013-01-15 11:15:00.000"},
        {"setSeconds", D::setSeconds(local(2013, 1, 15, 10), -1), "2013-01-15 09:59:59.000"},
        {"setMilliseconds", D::setMilliseconds(local(2013, 1, 15, 10), 1500), "2013-01-15 10:00:01.500"},
    });
}

TEST_F(DateUtilsInParis, ShiftsDaysByCalendarDaysAcrossDaylightSavingChanges) {
    using D = DateUtils;
    // Paris went to summer time on 31 March 2013 and back on 27 October, so the noons on either
    // side of these changes lie 23 and 25 hours apart.
    const double beforeSpring = local(2013, 3, 30, 12);
    const double beforeAutumn = local(2013, 10, 26, 12);
    EXPECT_EQ(shown(D::addDays(beforeSpring, 1)), "2013-03-31 12:00:00.000");
    EXPECT_EQ(D::addDays(beforeSpring, 1) - beforeSpring, 23 * HOUR);
    EXPECT_EQ(shown(D::addDays(beforeAutumn, 1)), "2013-10-27 12:00:00.000");
    EXPECT_EQ(D::addDays(beforeAutumn, 1) - beforeAutumn, 25 * HOUR);
    // On 31 March the times from 02:00 to 03:00 do not exist. 02:30 is taken with the winter
    // offset, which makes it 01:30 UTC and so 03:30 in summer time. The year of days needs 366
    // because 2012 is a leap year.
    expectShifts({
        {"back over the spring change", D::removeDays(local(2013, 3, 31, 12), 1), "2013-03-30 12:00:00.000"},
        {"a week over the spring change", D::addWeeks(local(2013, 3, 28, 9, 15), 1), "2013-04-04 09:15:00.000"},
        {"a week back", D::removeWeeks(local(2013, 4, 4, 9, 15), 1), "2013-03-28 09:15:00.000"},
        {"into the skipped hour: after the gap", D::addDays(local(2013, 3, 30, 2, 30), 1), "2013-03-31 03:30:00.000"},
        {"a year of days", D::addDays(local(2012, 1, 1, 6), 366), "2013-01-01 06:00:00.000"},
    });
    // Hours are elapsed time: the wall clock jumps.
    EXPECT_EQ(shown(D::addHours(local(2013, 3, 31, 1), 1)), "2013-03-31 03:00:00.000");
    // 03:00 summer time is 01:00 UTC; an hour earlier is 00:00 UTC, still winter time, hence
    // 01:00.
    EXPECT_EQ(shown(D::removeHours(local(2013, 3, 31, 3), 1)), "2013-03-31 01:00:00.000");
    // Removing 4 ms from 0 gives -4, and subtracting that adds 4 again, hence the 8.
    EXPECT_EQ(D::addMinutes(0, 2) + D::addSeconds(0, 3) + D::addMilliseconds(0, 4) - D::removeMilliseconds(0, 4),
              120000 + 3000 + 8);
}

TEST_F(DateUtilsInParis, FindsTheBoundsOfDaysWeeksMonthsAndYears) {
    using D = DateUtils;
    // Weeks run from Sunday to Saturday: 2 June 2013 is a Sunday that starts its own week, and 8
    // June is the Saturday that ends it. An end is the last millisecond of the period, also on 27
    // October with its 25 hours. 31 December less eleven months is 31 January, whose month starts
    // with the year.
    expectShifts({
        {"start of a Sunday's week", D::getStartOfWeek(local(2013, 6, 2, 15)), "2013-06-02 00:00:00.000"},
        {"start of a Saturday's week", D::getStartOfWeek(local(2013, 6, 8, 15)), "2013-06-02 00:00:00.000"},
        {"start of week in the month before", D::getStartOfWeek(local(2013, 10, 1, 8)), "2013-09-29 00:00:00.000"},
        {"end of a Saturday's week", D::getEndOfWeek(local(2013, 6, 8, 10)), "2013-06-08 23:59:59.999"},
        {"end of a Sunday's week", D::getEndOfWeek(local(2013, 6, 2, 10)), "2013-06-08 23:59:59.999"},
        {"end of February 2012", D::getEndOfMonth(local(2012, 2, 10, 15)), "2012-02-29 23:59:59.999"},
        {"end of the last day of February", D::getEndOfMonth(local(2012, 2, 29, 23, 59)), "2012-02-29 23:59:59.999"},
        {"end of a month with the autumn change", D::getEndOfMonth(local(2013, 10, 1)), "2013-10-31 23:59:59.999"},
        {"end of December", D::getEndOfMonth(local(2013, 12, 5)), "2013-12-31 23:59:59.999"},
        {"start of month", D::getStartOfMonth(local(2013, 3, 31, 23)), "2013-03-01 00:00:00.000"},
        {"start of the year eleven months back on 31 December",
         D::getStartOfMonth(D::removeMonths(local(2013, 12, 31, 18), 11)), "2013-01-01 00:00:00.000"},
        {"start of year", D::getStartOfYear(local(2013, 7, 14, 12)), "2013-01-01 00:00:00.000"},
        {"end of year", D::getEndOfYear(local(2013, 7, 14, 12)), "2013-12-31 23:59:59.999"},
        {"start of day", D::getStartOfDay(local(2013, 3, 31, 12, 30, 5, 7)), "2013-03-31 00:00:00.000"},
        {"end of day", D::getEndOfDay(local(2013, 10, 27, 1)), "2013-10-27 23:59:59.999"},
    });
    // 00:30 in Paris in winter is 23:30 UTC the day before.
    const double justAfterMidnight = local(2013, 1, 15, 0, 30);
    // The UTC day is therefore 14 January, and its midnight is 01:00 in Paris.
    EXPECT_EQ(D::getUTCStartOfDay(justAfterMidnight), local(2013, 1, 14, 1));
    EXPECT_EQ(D::getUTCEndOfDay(justAfterMidnight), D::getUTCStartOfDay(justAfterMidnight) + 24 * HOUR - 1);
    // The result is a shifted date whose local fields read like the UTC fields of the input: one
    // hour less in winter, two in summer.
    EXPECT_EQ(shown(D::getUTCDate(local(2013, 1, 15, 10))), "2013-01-15 09:00:00.000");
    EXPECT_EQ(shown(D::getUTCDate(local(2013, 7, 15, 10))), "2013-07-15 08:00:00.000");
    // The offset is in minutes and is added to the date: -60 moves 0 to -3600000 ms.
    EXPECT_EQ(D::getDateForOffset(0, -60), -HOUR);
}

TEST_F(DateUtilsInParis, CountsWallClockDifferencesRoundedUp) {
    using D = DateUtils;
    const double monday = local(2013, 6, 3, 10);
    const double tuesday = local(2013, 6, 4, 9);
    // Differences are rounded up, not away from zero. Monday 10:00 to Tuesday 09:00 is 23/24 of a
    // day and gives 1; the other way round, -23/24 gives 0.
    EXPECT_EQ(D::getDaysDiff(monday, monday), 0);
    EXPECT_EQ(D::getDaysDiff(monday, monday + 1), 1);
    EXPECT_EQ(D::getDaysDiff(monday, tuesday), 1);
    EXPECT_EQ(D::getDaysDiff(tuesday, monday), 0);
    EXPECT_EQ(D::getDaysDiff(local(2013, 6, 1), local(2013, 6, 11)), 10);
    // 23 elapsed hours over the spring change are 24 on the wall clock.
    EXPECT_EQ(D::getHoursDiff(local(2013, 3, 30, 12), local(2013, 3, 31, 12)), 24);
    EXPECT_EQ(D::getDaysDiff(local(2013, 3, 30, 12), local(2013, 3, 31, 12)), 1);
    // 61 seconds are about 1.02 minutes, which round up to 2; -1.02 rounds up to -1.
    EXPECT_EQ(D::getMinutesDiff(monday, monday + 61000), 2);
    EXPECT_EQ(D::getMinutesDiff(monday, monday - 61000), -1);
    // A NaN date gives a difference of 0, not NaN.
    EXPECT_EQ(D::getDaysDiff(NAN, monday), 0);
}

TEST_F(DateUtilsInParis, AnswersCalendarQuestions) {
    using D = DateUtils;
    EXPECT_TRUE(D::isSameDay(local(2013, 6, 3, 0), local(2013, 6, 3, 23, 59)));
    EXPECT_FALSE(D::isSameDay(local(2013, 6, 3, 23, 59), local(2013, 6, 4)));
    // NaN lies on no day, so it does not even match itself.
    EXPECT_FALSE(D::isSameDay(NAN, NAN));
    EXPECT_TRUE(D::isSameInstant(1000, 1000));
    EXPECT_FALSE(D::isSameInstant(1000, 1001));
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is none.
    EXPECT_TRUE(D::isLeapYear(local(2000, 6, 1)));
    EXPECT_FALSE(D::isLeapYear(local(1900, 6, 1)));
    EXPECT_TRUE(D::isLeapYear(local(2012, 6, 1)));
    EXPECT_FALSE(D::isLeapYear(local(2013, 6, 1)));
    EXPECT_TRUE(D::isWeekEnd(local(2013, 6, 1)));   // Saturday
    EXPECT_TRUE(D::isWeekEnd(local(2013, 6, 2)));   // Sunday
    EXPECT_FALSE(D::isWeekEnd(local(2013, 6, 3)));  // Monday
    EXPECT_TRUE(D::isWeekDay(local(2013, 6, 7)));   // Friday
    // NaN carries through to the result, whether it is the date or the amount.
    EXPECT_TRUE(std::isnan(D::addDays(NAN, 1)));
    EXPECT_TRUE(std::isnan(D::addMonths(local(2013, 1, 1), NAN)));
}

TEST_F(DateUtilsInParis, GivesYesterdayAndTomorrowAtTheSameWallClockTime) {
    using D = DateUtils;
    const double yesterday = D::getYesterday();
    const double tomorrow = D::getTomorrow();
    EXPECT_TRUE(D::isSameDay(D::removeDays(tomorrow, 2), yesterday));
    // Two days apart, give or take a daylight-saving hour and the time between the two calls.
    EXPECT_NEAR(tomorrow - yesterday, 48 * HOUR, HOUR + 1000);
}

TEST(DateUtils, DrawsRandomDatesWithinTheSpanRoundingHalvesUp) {
    using D = DateUtils;
    // The third argument takes the place of the random draw: 1000 + 3 * 0.5 is 1001.5. With b
    // before a the length of the span still counts as positive, so 10 + 10 * 0.5 gives 15.
    EXPECT_EQ(D::getRandomDateBetweenDates(1000, 1003, 0.5), 1002);  // 1.5 rounds up
    EXPECT_EQ(D::getRandomDateBetweenDates(1000, 1003, 0.0), 1000);
    EXPECT_EQ(D::getRandomDateBetweenDates(1000, 1004, 0.99), 1004);
    EXPECT_EQ(D::getRandomDateBetweenDates(10, 0, 0.5), 15);  // b before a: after a, within the span
    const double a = 1.3e12;
    const double b = a + 14 * DateUtils::MILLIS_PER_DAY;
    // Without a third argument the result varies, so these draws check only the bounds and that
    // the milliseconds are whole.
    for (int draw = 0; draw < 100; ++draw) {
        const double date = D::getRandomDateBetweenDates(a, b);
        EXPECT_GE(date, a);
        EXPECT_LE(date, b);
        EXPECT_EQ(date, std::floor(date));
    }
}

TEST(DateUtils, NamesTheLocalOffset) {
    // None of these zones keeps summer time, so the codes hold all year round. Etc names carry the
    // inverted POSIX sign, which puts Etc/GMT-1 an hour east of Greenwich; Kolkata covers an
    // offset with half an hour.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC", "GMT+0000"}, {"Asia/Kolkata", "GMT+0530"}, {"America/Caracas", "GMT-0400"}, {"Etc/GMT-1", "GMT+0100"}};
    for (const auto& [zone, code] : zones) {
        // Ends with each pass, so the earlier zone is back before the next one is set.
        ScopedTimeZone scoped(zone);
        EXPECT_EQ(DateUtils::getLocalTimeZoneCode(), code) << zone;
    }
}

// Sao Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018 and from 00:00 back to 23:00
// on 17 February 2019: the day starts at 01:00, and 23:00 to 24:00 on 16 February happens twice.
class DateUtilsInSaoPaulo : public testing::Test {
protected:
    ScopedTimeZone zone{"America/Sao_Paulo"};
};

TEST_F(DateUtilsInSaoPaulo, MovesToTheNextCalendarDayOverAMidnightChange) {
    using D = DateUtils;
    // 00:30 on 4 November was skipped, so a day later is 01:30, past the gap and still on the next
    // calendar day.
    const double source = local(2018, 11, 3, 0, 30);
    EXPECT_EQ(shown(D::addDays(source, 1)), "2018-11-04 01:30:00.000");
    EXPECT_NE(D::addDays(source, 1), source);
    EXPECT_EQ(shown(D::removeDays(local(2018, 11, 5, 0, 30), 1)), "2018-11-04 01:30:00.000");
    EXPECT_EQ(shown(D::addDays(local(2018, 11, 3, 12), 1)), "2018-11-04 12:00:00.000");
    EXPECT_EQ(shown(D::addWeeks(local(2018, 10, 30, 0, 15), 1)), "2018-11-06 00:15:00.000");
    EXPECT_EQ(shown(D::getStartOfDay(local(2018, 11, 4, 12))), "2018-11-04 01:00:00.000");
    // The repeated hour: the earlier of the two instants.
    const double repeated = D::addDays(local(2019, 2, 15, 23, 30), 1);
    EXPECT_EQ(shown(repeated), "2019-02-16 23:30:00.000");
    // Tells the two instants apart: from the later 23:30, one more hour would read 00:30 on 17
    // February.
    EXPECT_EQ(shown(repeated + HOUR), "2019-02-16 23:30:00.000");
}

TEST_F(DateUtilsInSaoPaulo, BuildsOneDayBucketPerCalendarDay) {
    using D = DateUtils;
    // The history chart's day buckets around the change: start of day k days back, to one day on.
    const double now = local(2018, 11, 6, 0, 30);
    std::string days;
    for (int bucket = 0; bucket < 5; ++bucket) {
        // Bucket 0 starts four days back, on 2 November, and bucket 4 starts on the day of now.
        const double start = D::getStartOfDay(D::removeDays(now, 5 - (bucket + 1)));
        const double end = D::addDays(start, 1);
        // The end of a bucket must fall on the day the next one starts. For the bucket of 3
        // November that day has no midnight, yet the end has to land on 4 November all the same.
        EXPECT_TRUE(D::isSameDay(end, D::addDays(now, bucket - 3))) << shown(end);
        // Characters 5 to 9 of the text are month and day, such as 11-02.
        days += shown(start).substr(5, 5) + " ";
    }
    EXPECT_EQ(days, "11-02 11-03 11-04 11-05 11-06 ");
}

}  // namespace
