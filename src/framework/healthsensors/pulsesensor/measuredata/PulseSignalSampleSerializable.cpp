/*
 * Copies an analysed pulse sample, both its window data and its figures, into the plain stored
 * form.
 */
#include "framework/healthsensors/pulsesensor/measuredata/PulseSignalSampleSerializable.hpp"

#include "framework/healthsensors/pulsesensor/signals/PulseSignalSample.hpp"

void PulseSignalSampleSerializable::fillFrom(const PulseSignalSample& sample) {
    pulseSignalDataVector = sample.signalDataSet();
    slowlyVaryingComponentExtractionWindow = sample.slowlyVaryingComponentExtractionWindow();
    smoothedFastVaryingComponentSmoothingWindow = sample.smoothedFastVaryingComponentSmoothingWindow();
    // This getter calls KVR() first, so the validity and the rate copied below come from the same
    // computation.
    isValidSample = sample.isValidSample();
    minValue = sample.minValue();
    maxValue = sample.maxValue();
    PSM = sample.PSM();
    PSA = sample.PSA();
    KVR = sample.KVR();
    PCR = sample.PCR();
    PSQ = sample.PSQ();
    FCR = sample.FCR();
}
