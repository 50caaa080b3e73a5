#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// The result of a measure: a value built once by the engine. The four means are over the valid
// samples when KVRmean is not -1, over all samples otherwise.
class PulseMeasureResult {
public:
    explicit PulseMeasureResult(int32_t KVRmean = -1, double PCRmean = NAN, double PSQmean = NAN, double PSAmean = NAN,
                                double PSMmean = NAN, int32_t nbSamples = 0, int32_t nbValidSamples = 0,
                                int32_t benchmarkKVR = -1, int32_t benchmarkDevice = -1);

    int32_t KVRmean() const { return _KVRmean; }
    double PCRmean() const { return _PCRmean; }
    double PSQmean() const { return _PSQmean; }
    double PSAmean() const { return _PSAmean; }
    double PSMmean() const { return _PSMmean; }
    int32_t nbSamples() const { return _nbSamples; }
    int32_t nbValidSamples() const { return _nbValidSamples; }
    // A heart rate from a reference device, and that device (BenchmarkDevicesEnum); -1 when none.
    int32_t benchmarkKVR() const { return _benchmarkKVR; }
    int32_t benchmarkDevice() const { return _benchmarkDevice; }
    void setBenchmarkKVR(int32_t value) { _benchmarkKVR = value; }
    void setBenchmarkDevice(int32_t value) { _benchmarkDevice = value; }

    // A title line and one "name: value" line per field, the device by its name.
    std::string toString() const;

private:
    int32_t _KVRmean;
    double _PCRmean;
    double _PSQmean;
    double _PSAmean;
    double _PSMmean;
    int32_t _nbSamples;
    int32_t _nbValidSamples;
    int32_t _benchmarkKVR;
    int32_t _benchmarkDevice;
};
