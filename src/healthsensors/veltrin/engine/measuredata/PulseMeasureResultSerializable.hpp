#pragma once

#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"

#include <cmath>
#include <cstdint>
#include <string>

// The stored form of a measure's result.
struct PulseMeasureResultSerializable {
    int32_t KVRmean = -1;
    double PCRmean = NAN;
    double PSQmean = NAN;
    double PSAmean = NAN;
    double PSMmean = NAN;
    int32_t nbSamples = 0;
    int32_t nbValidSamples = 0;
    int32_t benchmarkKVR = -1;
    // BenchmarkMethodsEnum; never set by the engine.
    int32_t benchmarkMethod = -1;
    // BenchmarkDevicesEnum.
    int32_t benchmarkDevice = -1;

    // Every field of the result; benchmarkMethod keeps -1.
    static PulseMeasureResultSerializable from(const PulseMeasureResult& result);
    std::string toString() const;
};
