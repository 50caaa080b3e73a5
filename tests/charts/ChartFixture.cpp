/*
 * Puts the process into a known state for chart tests and builds their data. The constructor
 * changes the time zone, wall clock, system language and configuration, which are process-wide,
 * and the destructor undoes this, so two fixtures must not overlap in time. Timestamps from
 * localMs go into measureList, and chartData makes its result readable by field name. Call localMs
 * while a fixture lives, because it uses the zone then in force.
 */
#include "ChartFixture.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/storage/WallClock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace charts_tests {

ChartFixture::ChartFixture(const std::string& language, const char* zone) {
    // Copied at once, since setenv may invalidate getenv's pointer. An empty optional means TZ was
    // unset and must be unset again.
    if (const char* previous = std::getenv("TZ")) _previousZone = previous;
    setenv("TZ", zone, 1);
    tzset();
    // Reads _nowMs at each call, so setNow works at any time. The lambda holds this, hence the
    // destructor's reset.
    platform::WallClock::setForTests([this] { return _nowMs; });
    AppConfig::resetForTests();
    platform::SystemInformation::setOverrides({.systemLanguage = language});
    AppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    runtime.runUntilIdle();
    EXPECT_TRUE(AppConfig::isSetUp()) << ::testing::PrintToString(popUps.shownBodies());
}

ChartFixture::~ChartFixture() {
    AppConfig::resetForTests();
    platform::SystemInformation::clearOverrides();
    platform::WallClock::setForTests({});
    if (_previousZone) {
        setenv("TZ", _previousZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

double localMs(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets mktime decide on summer time: 24 October 2026 in Paris still has it.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields)) * 1000 + millisecond;
}

std::shared_ptr<PulseMeasureCollection> measureList(const std::vector<Measure>& measures) {
    std::vector<PulseMeasureCollection::Record> records;
    for (const auto& measure : measures) {
        auto record = std::make_shared<PulseMeasureVO>();
        record->HRValue = measure.value;
        record->timestamp = measure.timestampMs;
        record->HRType = measure.type;
        records.push_back(record);
    }
    return std::make_shared<PulseMeasureCollection>(records);
}

RecordListCollection<PulseMeasureVO> chartData(const PulseMeasureCollection& list) {
    return {list.view(), list.source(), [](const PulseMeasureVO& measure, const std::string& field) {
                if (field == "HRValue") return static_cast<double>(measure.HRValue);
                if (field == "timestamp") return measure.timestamp.value_or(std::numeric_limits<double>::quiet_NaN());
                return std::numeric_limits<double>::quiet_NaN();
            }};
}

}  // namespace charts_tests
