#pragma once

#include "framework/gui/medicalLineChart/models/IChartRecordCollection.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A chart's view of a list of shared records: the records as a reader presents them (filtered,
// ordered) and the full list underneath, with the reader of a record's numbers by field name. The
// collection keeps its own copies of the two lists, so the records stay alive while it lives.
template <class Record>
class RecordListCollection final : public IChartRecordCollection {
public:
    using Records = std::vector<std::shared_ptr<Record>>;
    // NaN for a field the record does not have, or does not hold a number in.
    using FieldReader = std::function<double(const Record& record, const std::string& field)>;

    RecordListCollection(Records presented, Records underlying, FieldReader reader)
        : _presented(std::move(presented)), _underlying(std::move(underlying)), _reader(std::move(reader)) {}

    size_t length(Reading reading) const override { return list(reading).size(); }
    double numberAt(Reading reading, size_t index, const std::string& field) const override {
        return _reader(*list(reading).at(index), field);
    }

private:
    const Records& list(Reading reading) const { return reading == Reading::Presented ? _presented : _underlying; }

    Records _presented;
    Records _underlying;
    FieldReader _reader;
};
