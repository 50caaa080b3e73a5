#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"

PulseMeasureResult::PulseMeasureResult(int32_t KVRmean, double PCRmean, double PSQmean, double PSAmean, double PSMmean,
                                       int32_t nbSamples, int32_t nbValidSamples, int32_t benchmarkKVR,
                                       int32_t benchmarkDevice)
    : _KVRmean(KVRmean),
      _PCRmean(PCRmean),
      _PSQmean(PSQmean),
      _PSAmean(PSAmean),
      _PSMmean(PSMmean),
      _nbSamples(nbSamples),
      _nbValidSamples(nbValidSamples),
      _benchmarkKVR(benchmarkKVR),
      _benchmarkDevice(benchmarkDevice) {}
