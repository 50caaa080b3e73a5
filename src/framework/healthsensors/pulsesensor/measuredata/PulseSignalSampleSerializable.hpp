#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

class PulseSignalSample;

// The stored form of an analysed pulse sample: its window and the figures found on it.
struct PulseSignalSampleSerializable {
    std::vector<SignalData> pulseSignalDataVector;
    uint32_t slowlyVaryingComponentExtractionWindow = 1000;
    uint32_t smoothedFastVaryingComponentSmoothingWindow = 3;
    bool isValidSample = false;
    double minValue = NAN;
    double maxValue = NAN;
    double PSM = NAN;
    double PSA = NAN;
    int32_t KVR = 0;
    double PCR = NAN;
    double PSQ = NAN;
    double FCR = NAN;

    virtual ~PulseSignalSampleSerializable() = default;

protected:
    // Reads every figure of the sample (computing those not read yet).
    void fillFrom(const PulseSignalSample& sample);
};
