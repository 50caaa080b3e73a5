#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The reliable mean of a series of integer values: all of them when two agree within 10 % of the
// first, else those left after outlier removal, provided enough remain. Built once, then only read.
class MeasureDataSet {
public:
    // Refuses (DataProcessingError, MISSING_PARAMETER) fewer values than minimumSize, or none.
    explicit MeasureDataSet(std::vector<int32_t> values = {}, double factor = 1, int32_t minimumSize = 2);
    virtual ~MeasureDataSet() = default;

    bool hasReliableMean() const { return _hasReliableMean; }
    double initialMean() const { return _initialMean; }
    double reliableMean() const { return _reliableMean; }
    double initialDeviation() const { return _initialDeviation; }
    double reliableDeviation() const { return _reliableDeviation; }
    const std::vector<int32_t>& initialValues() const { return _initialValues; }
    // None when there is no reliable mean.
    const std::optional<std::vector<int32_t>>& reliableValues() const { return _reliableValues; }

private:
    bool _hasReliableMean = false;
    double _initialMean;
    double _reliableMean;
    double _initialDeviation;
    double _reliableDeviation;
    std::vector<int32_t> _initialValues;
    std::optional<std::vector<int32_t>> _reliableValues;
};
