/*
 * Copies a finished measure's result into a plain record with public fields, and lists such a
 * record as labelled lines. The copy is taken field by field through the result's accessors, so a
 * field added to the record keeps its default until from() sets it.
 */
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureResultSerializable.hpp"

#include "framework/measurementconditions/BenchmarkDevicesEnum.hpp"
#include "framework/measurementconditions/BenchmarkMethodsEnum.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"

PulseMeasureResultSerializable PulseMeasureResultSerializable::from(const PulseMeasureResult& result) {
    PulseMeasureResultSerializable stored;
    stored.KVRmean = result.KVRmean();
    stored.PCRmean = result.PCRmean();
    stored.PSQmean = result.PSQmean();
    stored.PSAmean = result.PSAmean();
    stored.PSMmean = result.PSMmean();
    stored.nbSamples = result.nbSamples();
    stored.nbValidSamples = result.nbValidSamples();
    stored.benchmarkKVR = result.benchmarkKVR();
    stored.benchmarkDevice = result.benchmarkDevice();
    return stored;
}

std::string PulseMeasureResultSerializable::toString() const {
    // Adjacent literals are joined before any + is applied, so the "\n" closing one line and the
    // label opening the next form a single string. A + must stay on both sides of each value.
    return "------------- Pulse Measure Results -------------\n"
           "KVRmean: " + NumberText::of(KVRmean) + "\n"
           "PCRmean: " + NumberText::of(PCRmean) + "\n"
           "PSQmean: " + NumberText::of(PSQmean) + "\n"
           "PSAmean: " + NumberText::of(PSAmean) + "\n"
           "PSMmean: " + NumberText::of(PSMmean) + "\n"
           "nbSamples: " + NumberText::of(nbSamples) + "\n"
           "nbValidSamples: " + NumberText::of(nbValidSamples) + "\n"
           "benchmarkKVR: " + NumberText::of(benchmarkKVR) + "\n"
           "benchmarkMethod: " + BenchmarkMethodsEnum::toString(benchmarkMethod) + "\n"
           "benchmarkDevice: " + BenchmarkDevicesEnum::toString(benchmarkDevice) + "\n";
}
