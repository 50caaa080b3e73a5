/*
 * Stores the figures of a measure and prints them as a labelled block of text. The constructor
 * takes its arguments unchecked, so the -1 and NaN markers for absent figures pass straight
 * through to the getters and the text.
 */
#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"

#include "framework/measurementconditions/BenchmarkDevicesEnum.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"

// Neighbouring parameters share a type, so swapped arguments still compile; callers must keep to
// this order.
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

// Adjacent literals join before any + applies, so each "\n" and the label after it form one
// literal.
std::string PulseMeasureResult::toString() const {
    return "--------------- Pulse Measure Results -------------\n"
           "KVRmean: " + NumberText::of(_KVRmean) + "\n"
           "PCRmean: " + NumberText::of(_PCRmean) + "\n"
           "PSQmean: " + NumberText::of(_PSQmean) + "\n"
           "PSAmean: " + NumberText::of(_PSAmean) + "\n"
           "PSMmean: " + NumberText::of(_PSMmean) + "\n"
           "nbSamples: " + NumberText::of(_nbSamples) + "\n"
           "nbValidSamples: " + NumberText::of(_nbValidSamples) + "\n"
           "benchmarkKVR: " + NumberText::of(_benchmarkKVR) + "\n"
           "benchmarkDevice: " + BenchmarkDevicesEnum::toString(_benchmarkDevice) + "\n";
}
