/*
 * Derives the heart rate, ratio and validity of a pulse window on demand and caches them in
 * mutable members. isValidSample() goes through KVR(), which asks calibrationErrors() first and
 * computes only when there are none and _KVR is 0. That computation reads PCR() and sets _isValid
 * and _KVR together.
 */
#include "framework/healthsensors/pulsesensor/signals/PulseSignalSample.hpp"

#include <cmath>

PulseSignalSample::PulseSignalSample(std::vector<SignalData> values, uint32_t extractionWindowMs,
                                     uint32_t smoothingHalfWidth, double lowFrequencyThreshold,
                                     double highFrequencyThreshold, Reference reference)
    : ExtendedSignalDataSetObject(std::move(values), extractionWindowMs, smoothingHalfWidth, lowFrequencyThreshold,
                                  highFrequencyThreshold, std::move(reference)) {}

// _PCR is not copied, so it starts as NaN and is computed again on its first read.
PulseSignalSample::PulseSignalSample(const PulseSignalSample& source)
    : ExtendedSignalDataSetObject(source),
      _calibrationErrors(source.calibrationErrors()),
      _KVR(source.KVR()),
      _isValid(source.isValidSample()) {
    // Copied last, because reading the source's calibration above can set this flag.
    _isCalibrated = source._isCalibrated;
}

const std::optional<std::vector<uint32_t>>& PulseSignalSample::calibrationErrors() const {
    _isCalibrated = true;
    return _calibrationErrors;
}

bool PulseSignalSample::isValidSample() const {
    KVR();
    return _isValid;
}

int32_t PulseSignalSample::KVR() const {
    if (!calibrationErrors() && _KVR == 0) calculateKVR();
    return _KVR;
}

double PulseSignalSample::PCR() const {
    if (std::isnan(_PCR)) calculatePCR();
    return _PCR;
}

void PulseSignalSample::calculateKVR() const {
    // A ratio that could not be formed (a neighbour bin missing) does not make a sample valid.
    _isValid = PCR() >= _PCR_THRESHOLD;
    // Rounds to the nearest beat: an FF() of 1.21 gives 72.6 and then 73. A result that is not
    // finite becomes 0, since casting it to int32_t would be undefined.
    const double beatsPerMinute = std::floor(FF() * 60 + 0.5);
    _KVR = std::isfinite(beatsPerMinute) ? static_cast<int32_t>(beatsPerMinute) : 0;
}

void PulseSignalSample::calculatePCR() const {
    // The band test truncates where the KVR rounds: an FF() of 1.21 is compared as 72. A value
    // equal to either limit counts as inside.
    const double beatsPerMinute = std::trunc(FF() * 60);
    const bool outsideBand =
        beatsPerMinute < lowFrequencyThreshold() * 60 || beatsPerMinute > highFrequencyThreshold() * 60;
    _PCR = outsideBand ? 0 : FFCR();
}
