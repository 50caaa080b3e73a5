/*
 * Stores a series along with separate amplitude and time columns, then derives its summary figures
 * from those columns in one pass through the constructor. Nothing is recomputed later, so the
 * getters stay consistent with one another.
 */
#include "framework/toolbox/signalprocessing/SignalDataSetObject.hpp"

#include "framework/toolbox/dataprocessing/StatisticsTools.hpp"
#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"

#include <cmath>

namespace {

// Runs in the initializer list, before the body calls front() and back() or subtracts 1 from the
// count, all of which need at least one value.
std::vector<SignalData> refusedWhenEmpty(std::vector<SignalData> values) {
    if (values.empty())
        throw SignalProcessingError(ErrorManager::INVALID_PARAMETER, "The signalDataSetInstance cannot be empty.");
    return values;
}

}  // namespace

SignalDataSetObject::SignalDataSetObject(std::vector<SignalData> values)
    : _signalDataSet(refusedWhenEmpty(std::move(values))) {
    _signalAmplitudeDataSet.reserve(_signalDataSet.size());
    _signalTimelineDataSet.reserve(_signalDataSet.size());
    for (const SignalData& value : _signalDataSet) {
        _signalAmplitudeDataSet.push_back(value.amplitude);
        _signalTimelineDataSet.push_back(value.captureTime);
    }
    _minValue = StatisticsTools::getMin(_signalAmplitudeDataSet);
    _maxValue = StatisticsTools::getMax(_signalAmplitudeDataSet);
    _SA = std::fabs(_maxValue - _minValue);
    _SM = StatisticsTools::getMean(_signalAmplitudeDataSet);
    _timeOrigin = _signalTimelineDataSet.front();
    // The subtraction is unsigned, so a last time earlier than the first would wrap to a huge
    // span.
    _timespan = _signalTimelineDataSet.back() - _timeOrigin;
    const uint32_t intervals = nbFrames() - 1;
    // Times 0, 33, 66 and 100 give 3 intervals over 100 ms: period 33, rate 30.
    _samplingPeriod = intervals == 0 ? 0 : _timespan / intervals;
    // A rate over no time at all is no rate: NaN, never an infinity that later figures inherit.
    _samplingRate = _timespan == 0 ? NAN : intervals * 1000.0 / _timespan;
}
