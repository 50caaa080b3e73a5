/*
 * Smooths a series with a moving average and subtracts the slow result to leave the fast part.
 * Both smoothing methods follow one path: choose the input, average it, then cut the output back
 * to one value per data value. When a reference series is given, the data contributes only its
 * length, and the averaged values all come from the reference.
 */
#include "framework/toolbox/signalprocessing/SignalFilteringTools.hpp"

#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> amplitudesOf(const std::vector<SignalData>& values, std::size_t first) {
    std::vector<double> amplitudes;
    amplitudes.reserve(values.size() - first);
    for (std::size_t i = first; i < values.size(); ++i) amplitudes.push_back(values[i].amplitude);
    return amplitudes;
}

// The filter input: the data's own amplitudes, or the reference's last data.size() + margin ones
// (all of them when the reference has no more than that).
std::vector<double> filterInput(const std::vector<SignalData>& data, const std::vector<SignalData>* reference,
                                std::size_t margin) {
    if (!reference) return amplitudesOf(data, 0);
    if (reference->size() < data.size())
        throw SignalProcessingError(ErrorManager::INVALID_PARAMETER,
                                    "The reference signal cannot be shorter than the signal.");
    // The check above keeps this unsigned difference from wrapping. With 100 data values, 150
    // reference values and a margin of 30, extra is 50, so the input starts at index 20 and holds
    // 130 values.
    const std::size_t extra = reference->size() - data.size();
    return amplitudesOf(*reference, extra > margin ? extra - margin : 0);
}

// Drops the leading outputs that belong to the reference's margin.
std::vector<double> alignedWith(const std::vector<SignalData>& data, std::vector<double> outputs) {
    // Needs at least as many outputs as data values; without a reference the counts match and
    // nothing is dropped.
    outputs.erase(outputs.begin(), outputs.begin() + static_cast<std::ptrdiff_t>(outputs.size() - data.size()));
    return outputs;
}

}  // namespace

std::vector<double> SignalFilteringTools::movingAverage(const std::vector<double>& values, uint32_t halfWidth) {
    const std::size_t length = values.size();
    std::vector<double> averages(length, NAN);
    if (halfWidth == 0) return averages;
    for (std::size_t i = 0; i < length; ++i) {
        // Clipped by comparison because i - halfWidth would wrap below zero. For 1, 2, 3, 4, 5 and
        // a half-width of 2, output 0 is the mean of 1 and 2 (1.5), output 2 that of 1 to 4 (2.5),
        // output 4 that of 3 to 5 (4).
        const std::size_t first = i >= halfWidth ? i - halfWidth : 0;
        const std::size_t last = std::min(length - 1, i + halfWidth - 1);
        double sum = 0;
        for (std::size_t j = first; j <= last; ++j) sum += values[j];
        averages[i] = sum / static_cast<double>(last - first + 1);
    }
    return averages;
}

std::vector<double> SignalFilteringTools::extractSlowlyVaryingComponent(const std::vector<SignalData>& data,
                                                                        uint32_t halfWidth, uint32_t passes,
                                                                        const std::vector<SignalData>* reference) {
    std::vector<double> values = filterInput(data, reference, halfWidth);
    // The margin is kept until the last pass is done, so that later passes also have neighbours
    // before the first data value. Zero passes return the amplitudes unfiltered.
    for (uint32_t pass = 0; pass < passes; ++pass) values = movingAverage(values, halfWidth);
    return alignedWith(data, std::move(values));
}

std::vector<double> SignalFilteringTools::smoothingFilter(const std::vector<SignalData>& data, uint32_t halfWidth,
                                                          const std::vector<SignalData>* reference) {
    return alignedWith(data, movingAverage(filterInput(data, reference, std::size_t{2} * halfWidth), halfWidth));
}

std::vector<double> SignalFilteringTools::substractSlowlyVaryingComponent(const std::vector<SignalData>& data,
                                                                          const std::vector<double>& slow) {
    // A longer slow list is accepted and its surplus ignored. NaN entries carry over into the
    // result.
    if (slow.size() < data.size())
        throw SignalProcessingError(ErrorManager::MISSING_PARAMETER, "slowlyVaryingComponentDataSet cannot be null.");
    std::vector<double> fast(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) fast[i] = data[i].amplitude - slow[i];
    return fast;
}
