#pragma once

#include "framework/gui/medicalLineChart/models/IChartRecordCollection.hpp"
#include "framework/gui/medicalLineChart/models/LabeledData.hpp"

#include <cstdint>
#include <string>
#include <vector>

// Turns records into the entries of a chart series, left to right, with their value range.
//
// LAST takes the first `length` records as read, the first ending rightmost. MONTH, WEEK and DAY make
// `length` consecutive calendar buckets in local time, the last one holding now: each bucket holds the
// records dated from its start up to the next bucket's start, and gives the mean of each value field
// rounded up to `roundMeanPrecision` decimals, or a gap when it is empty. Any other type gives an empty
// series. A record whose date or value fields do not hold numbers is passed over.
//
// Labels are "day/month" in the French locale and "month/day" in every other (AppConfig must be set
// up), from the record's date for LAST and the bucket's start otherwise.
class SerieBuilder {
public:
    struct Rounding {
        double roundMeanPrecision = 1;
        double roundMinMaxValuePrecision = 0;
        double minMaxValueGap = 5;
    };
    struct Serie {
        std::vector<LabeledData> entries;
        // The entries that carry a value.
        int serieLength = 0;
        // Cut toward zero at every store, widened by the gap, the minimum not below 0.
        int32_t minValue = 0;
        int32_t maxValue = 0;
    };

    // One value field for a single series (second values -1), or two for a double series.
    static Serie build(const IChartRecordCollection& data, IChartRecordCollection::Reading reading,
                       const std::vector<std::string>& valueFields, const std::string& dateField, int type,
                       int length, const Rounding& rounding, double nowMs);
};
