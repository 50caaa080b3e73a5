#pragma once

#include <cstddef>
#include <string>

// The records a chart series is built from, with their numbers reached by field name. A collection
// presents its records through its filter and order; underneath, it holds every record as stored.
class IChartRecordCollection {
public:
    enum class Reading { Presented, Underlying };

    virtual ~IChartRecordCollection() = default;

    virtual size_t length(Reading reading) const = 0;
    // The number in the named field of the record at that index; NaN when the record has none.
    virtual double numberAt(Reading reading, size_t index, const std::string& field) const = 0;
};
