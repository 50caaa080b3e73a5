/*
 * Builds the entries and the value range of a chart series from a record collection. Records are
 * first read into plain numbers, dropping those that are incomplete; then they are either taken
 * one by one or averaged per calendar bucket, depending on the type. Entries that carry a value go
 * through one append step, which also feeds the range tracker, while gaps skip it. The range is
 * widened and stored in the series last, once the entries are known.
 */
#include "framework/gui/medicalLineChart/models/SerieBuilder.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "framework/toolbox/utilities/DateUtils.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace {

// One record reduced to finite numbers; values follows the order of the requested value fields.
struct Record {
    double dateMs;
    std::vector<double> values;
};

// Half-open: startMs belongs to the window, endMs to the next one, so a record on a boundary is
// counted once.
struct Window {
    double startMs;
    double endMs;
};

// The range is held in 32-bit integers, the fraction cut toward zero.
int32_t storedInt(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so these cases
    // are settled before the cast: NaN becomes 0, the rest stops at the nearest limit.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// One non-finite field drops the whole record, so the sums later on need no NaN check. The reading
// order is kept, which LAST depends on.
std::vector<Record> readableRecords(const IChartRecordCollection& data, IChartRecordCollection::Reading reading,
                                    const std::vector<std::string>& valueFields, const std::string& dateField) {
    std::vector<Record> records;
    const size_t count = data.length(reading);
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Record record{data.numberAt(reading, i, dateField), {}};
        bool readable = std::isfinite(record.dateMs);
        for (const auto& field : valueFields) {
            record.values.push_back(data.numberAt(reading, i, field));
            readable = readable && std::isfinite(record.values.back());
        }
        if (readable) records.push_back(std::move(record));
    }
    return records;
}

// floor rather than a plain cast, so that dates before 1970 fall in the right second: -1 ms gives
// second -1, not 0.
std::string labelOf(double dateMs) {
    const auto seconds = static_cast<std::time_t>(std::floor(dateMs / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::string day = std::to_string(local.tm_mday);
    const std::string month = std::to_string(local.tm_mon + 1);
    return AppConfig::applicationLocale() == AppLocaleEnum::fr_FR ? day + "/" + month : month + "/" + day;
}

bool isBucketType(int type) {
    return type == FilterSerieTypeEum::MONTH || type == FilterSerieTypeEum::WEEK || type == FilterSerieTypeEum::DAY;
}

// The bucket (of a bucket type) `unitsBack` months, weeks or days before the one holding now. It ends where the next
// bucket starts: on a day whose midnight the zone skips, the day starts at 01:00, and a window of one
// wall-clock day from there would reach an hour into the next day's bucket.
Window windowOf(int type, double nowMs, int unitsBack) {
    // Both ends are snapped to a bucket start. With now on 15 March and unitsBack 1, MONTH runs
    // from 1 February up to 1 March.
    switch (type) {
        case FilterSerieTypeEum::MONTH: {
            const double start = DateUtils::getStartOfMonth(DateUtils::removeMonths(nowMs, unitsBack));
            return Window{start, DateUtils::getStartOfMonth(DateUtils::addMonths(start, 1))};
        }
        case FilterSerieTypeEum::WEEK: {
            const double start = DateUtils::getStartOfWeek(DateUtils::removeWeeks(nowMs, unitsBack));
            return Window{start, DateUtils::getStartOfWeek(DateUtils::addWeeks(start, 1))};
        }
        default: {  // DAY
            const double start = DateUtils::getStartOfDay(DateUtils::removeDays(nowMs, unitsBack));
            return Window{start, DateUtils::getStartOfDay(DateUtils::addDays(start, 1))};
        }
    }
}

// Follows the lowest and highest value in whole numbers. The starting limits are inverted so that
// the first ordinary value replaces both.
class RangeTracker {
public:
    void include(double value) {
        if (value > _max) _max = storedInt(value);
        if (value < _min) _min = storedInt(value);
    }
    // With the default rounding, values 3.2 and 7.9 are held as 3 and 7; the gap of 5 then gives a
    // maximum of 12 and a minimum of -2, which is raised to 0.
    void finish(const SerieBuilder::Rounding& rounding, SerieBuilder::Serie& serie) const {
        const double q = std::pow(10.0, rounding.roundMinMaxValuePrecision);
        serie.maxValue = storedInt(std::ceil(_max * q) / q + rounding.minMaxValueGap);
        serie.minValue = std::max(storedInt(std::floor(_min * q) / q - rounding.minMaxValueGap), 0);
    }

private:
    int32_t _min = std::numeric_limits<int32_t>::max();
    int32_t _max = std::numeric_limits<int32_t>::min();
};

// With one decimal, 2.31 becomes 23.1, then 24, then 2.4.
double roundedUp(double value, double decimals) {
    const double p = std::pow(10.0, decimals);
    return std::ceil(value * p) / p;
}

}  // namespace

SerieBuilder::Serie SerieBuilder::build(const IChartRecordCollection& data, IChartRecordCollection::Reading reading,
                                        const std::vector<std::string>& valueFields, const std::string& dateField,
                                        int type, int length, const Rounding& rounding, double nowMs) {
    Serie serie;
    RangeTracker range;
    const bool isDouble = valueFields.size() > 1;
    // A negative length counts as 0; cast directly to size_t it would become a huge number.
    const size_t wanted = static_cast<size_t>(std::max(length, 0));
    const std::vector<Record> records = readableRecords(data, reading, valueFields, dateField);

    // Only for entries with a value: it reads values[0], and values[1] for a double series, and
    // counts the entry in serieLength.
    auto append = [&](std::string label, const std::vector<double>& values) {
        for (double value : values) range.include(value);
        serie.entries.emplace_back(std::move(label), values[0], isDouble ? values[1] : -1);
        ++serie.serieLength;
    };

    if (type == FilterSerieTypeEum::LAST) {
        // With records A, B, C and a length of 2, the entries are B, A.
        const size_t taken = std::min(wanted, records.size());
        // Taken in reading order, each put before the ones already taken: the first ends rightmost.
        for (size_t i = taken; i-- > 0;) append(labelOf(records[i].dateMs), records[i].values);
    } else if (isBucketType(type)) {
        for (size_t i = 0; i < wanted; ++i) {
            // Oldest bucket first: for a length of 3, unitsBack goes 2, 1, 0.
            const Window window = windowOf(type, nowMs, static_cast<int>(wanted - 1 - i));
            std::vector<double> sums(valueFields.size(), 0);
            size_t count = 0;
            for (const auto& record : records) {
                if (record.dateMs < window.startMs || record.dateMs >= window.endMs) continue;
                for (size_t f = 0; f < sums.size(); ++f) sums[f] += record.values[f];
                ++count;
            }
            // Added without append, so the -1 markers stay out of the range and of serieLength;
            // this also avoids dividing by a zero count.
            if (count == 0) {
                serie.entries.emplace_back(labelOf(window.startMs), -1, -1);
                continue;
            }
            // Rounded before append, so the range is taken from the means as shown, not from the
            // raw records.
            for (double& sum : sums) sum = roundedUp(sum / static_cast<double>(count), rounding.roundMeanPrecision);
            append(labelOf(window.startMs), sums);
        }
    }
    range.finish(rounding, serie);
    return serie;
}
