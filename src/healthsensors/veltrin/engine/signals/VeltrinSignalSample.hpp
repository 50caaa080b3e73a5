#pragma once

#include "framework/healthsensors/pulsesensor/signals/PulseSignalSample.hpp"

#include <cstdint>

// The camera's pulse sample: its signal quality SQ, its calibration on light, frame capture rate
// and signal quality, and the camera frame rate when it was taken.
class VeltrinSignalSample : public PulseSignalSample {
public:
    // Calibration error codes.
    static constexpr uint32_t CALIBRATING_LL = 0;
    static constexpr uint32_t CALIBRATING_LSQ = 1;
    static constexpr uint32_t CALIBRATING_IFR = 2;

    // Refuses a NaN camera frame rate (SignalProcessingError, INVALID_PARAMETER).
    VeltrinSignalSample(std::vector<SignalData> values, uint32_t extractionWindowMs, uint32_t smoothingHalfWidth,
                        double lowFrequencyThreshold, double highFrequencyThreshold, Reference reference,
                        double cameraFramesPerSecond);
    VeltrinSignalSample(const VeltrinSignalSample& source);

    // None, [LL], [IFR], [LL, IFR] or [LSQ]; decided on the first read.
    const std::optional<std::vector<uint32_t>>& calibrationErrors() const override;
    double FPS() const { return _FPS; }

protected:
    // Sum over all but the last two values of |(x - slow) / (slow + 2)|, times x[n-1]^0.62 / 10.
    double calculateSQ() const override;

private:
    double _FPS;
};
