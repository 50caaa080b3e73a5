#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"

#include <cstdint>
#include <vector>

// A time series of sampled values with its summary figures, all fixed at construction. Capture times
// are expected in ascending order.
class SignalDataSetObject {
public:
    // Takes its own copy of the values; refuses an empty list (SignalProcessingError).
    explicit SignalDataSetObject(std::vector<SignalData> values);
    virtual ~SignalDataSetObject() = default;
    SignalDataSetObject(const SignalDataSetObject&) = default;
    SignalDataSetObject& operator=(const SignalDataSetObject&) = delete;

    const std::vector<SignalData>& signalDataSet() const { return _signalDataSet; }
    const std::vector<double>& signalAmplitudeDataSet() const { return _signalAmplitudeDataSet; }
    const std::vector<uint32_t>& signalTimelineDataSet() const { return _signalTimelineDataSet; }
    double minValue() const { return _minValue; }
    double maxValue() const { return _maxValue; }
    // Signal mean and signal amplitude (max - min).
    double SM() const { return _SM; }
    double SA() const { return _SA; }
    uint32_t nbFrames() const { return static_cast<uint32_t>(_signalDataSet.size()); }
    // Last capture time minus the first, ms.
    uint32_t timespan() const { return _timespan; }
    // timespan / (nbFrames - 1), truncated; 0 for a single value.
    uint32_t samplingPeriod() const { return _samplingPeriod; }
    uint32_t timeOrigin() const { return _timeOrigin; }
    // Values per second; NaN for a single value or when every capture time is the same.
    double samplingRate() const { return _samplingRate; }

private:
    std::vector<SignalData> _signalDataSet;
    std::vector<double> _signalAmplitudeDataSet;
    std::vector<uint32_t> _signalTimelineDataSet;
    double _minValue;
    double _maxValue;
    double _SM;
    double _SA;
    uint32_t _timespan;
    uint32_t _samplingPeriod;
    uint32_t _timeOrigin;
    double _samplingRate;
};
