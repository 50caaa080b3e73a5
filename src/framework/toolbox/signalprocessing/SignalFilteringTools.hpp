#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"

#include <cstdint>
#include <vector>

// Moving-average filters. The one rule: output i is the mean of the inputs i - h ... i + h - 1,
// clipped to the series (never padded), so a full window holds 2h values, one more on the left.
// A half-width of 0 gives NaN everywhere.
//
// A reference series is the longer series whose last values `data` holds; it gives the filter real
// neighbours before the first value. It must hold at least as many values as `data`
// (SignalProcessingError otherwise).
struct SignalFilteringTools {
    // `passes` passes of the moving average; a reference lends h values of margin.
    static std::vector<double> extractSlowlyVaryingComponent(const std::vector<SignalData>& data, uint32_t halfWidth,
                                                             uint32_t passes = 2,
                                                             const std::vector<SignalData>* reference = nullptr);
    // One pass of the moving average; a reference lends 2h values of margin.
    static std::vector<double> smoothingFilter(const std::vector<SignalData>& data, uint32_t halfWidth = 2,
                                               const std::vector<SignalData>* reference = nullptr);
    // data[i].amplitude - slow[i]; refuses a slow list shorter than the data.
    static std::vector<double> substractSlowlyVaryingComponent(const std::vector<SignalData>& data,
                                                               const std::vector<double>& slow);
    // One pass of the rule over plain values.
    static std::vector<double> movingAverage(const std::vector<double>& values, uint32_t halfWidth);
};
