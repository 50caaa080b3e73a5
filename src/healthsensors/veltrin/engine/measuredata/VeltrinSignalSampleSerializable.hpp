#pragma once

#include "framework/healthsensors/pulsesensor/measuredata/PulseSignalSampleSerializable.hpp"

#include <cmath>

class VeltrinSignalSample;

// The stored form of a camera pulse sample, with the camera frame rate it was taken at.
struct VeltrinSignalSampleSerializable : PulseSignalSampleSerializable {
    double FPS = NAN;

    static VeltrinSignalSampleSerializable from(const VeltrinSignalSample& sample);
};
