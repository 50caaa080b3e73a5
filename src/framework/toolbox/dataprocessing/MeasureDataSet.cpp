/*
 * Does all its work in the constructor: first the mean and deviation of the whole series, then
 * those of the values worth keeping. If too few remain, the reliable figures stay NaN and the
 * reliable values stay unset.
 */
#include "framework/toolbox/dataprocessing/MeasureDataSet.hpp"

#include "framework/toolbox/dataprocessing/DataProcessingError.hpp"
#include "framework/toolbox/dataprocessing/StatisticsTools.hpp"

#include <cmath>
#include <string>

MeasureDataSet::MeasureDataSet(std::vector<int32_t> values, double factor, int32_t minimumSize)
    : _reliableMean(NAN), _reliableDeviation(NAN), _initialValues(std::move(values)) {
    const auto count = static_cast<int64_t>(_initialValues.size());
    // Zero is tested separately because a minimumSize of 0 or less would otherwise let an empty
    // series through.
    if (count == 0 || count < minimumSize)
        throw DataProcessingError(ErrorManager::MISSING_PARAMETER,
                                  "You must provide at least " + std::to_string(minimumSize) + " values as input.");
    const auto initial = StatisticsTools::standardDeviation(_initialValues);
    _initialMean = initial[0];
    _initialDeviation = initial[1];

    // Two values lie equally far from their mean, so outlier removal could not choose between
    // them.
    if (count == 2 && minimumSize == 2) {
        // Agreement is judged against the first value only, so (80, 72) agree and (72, 80) do not.
        const int32_t first = _initialValues[0];
        // A first value of 80 allows a gap of 8, one of 72 only 7.2.
        if (std::fabs(double(first) - _initialValues[1]) <= 0.1 * first) _reliableValues = _initialValues;
    } else if (count > 2) {
        // For 10, 10, 10, 10, 60 and factor 1, mean and deviation are both 20, so 60 is dropped;
        // with minimumSize 5 the four left are too few.
        auto kept = StatisticsTools::removeOutliers(_initialValues, factor);
        if (kept.size() >= 2 && static_cast<int64_t>(kept.size()) >= minimumSize) _reliableValues = std::move(kept);
    }
    if (_reliableValues) {
        _hasReliableMean = true;
        const auto reliable = StatisticsTools::standardDeviation(*_reliableValues);
        _reliableMean = reliable[0];
        _reliableDeviation = reliable[1];
    }
}
