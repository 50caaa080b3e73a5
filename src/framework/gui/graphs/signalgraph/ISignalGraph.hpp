/*
 * Lets callers feed, stop, clear and query a signal curve without depending on the class that
 * draws it.
 */
#pragma once

#include "framework/gui/graphs/signalgraph/SignalGraphSettings.hpp"

#include <cstdint>
#include <optional>
#include <vector>

class SignalDataSetObject;

class ISignalGraph {
public:
    virtual ~ISignalGraph() = default;

    // SignalGraph refuses this call outside standard mode, and refuses updateBuiltInSignalDataSet
    // inside it.
    virtual void updateSignalDataSet(const SignalDataSetObject& dataSet, double scaling = 1) = 0;
    virtual void updateBuiltInSignalDataSet(const std::vector<uint32_t>& timeline, double frequency = 0,
                                            double amplitude = 0, double scaling = 1) = 0;
    // SignalGraph takes this in either mode and draws times that have no amplitude on the centre
    // line.
    virtual void updateSignalTimeLineDataSet(const std::vector<uint32_t>& timeline) = 0;
    virtual void stopPlot() = 0;
    virtual void clearPlot() = 0;
    virtual int mode() const = 0;
    // Speaks of amplitudes only; capture times may still be pending when it is true.
    virtual bool isBufferEmpty() const = 0;
    virtual double signalAmplitude() const = 0;
    virtual double signalScaling() const = 0;
    // The capture time drawn at the origin; none until data arrives (0 is a real capture time).
    virtual std::optional<uint32_t> timeReference() const = 0;
    virtual const SignalGraphSettings& signalGraphSettings() const = 0;
};
