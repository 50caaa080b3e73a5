#pragma once

#include "framework/toolbox/signalprocessing/ExtendedSignalDataSetObject.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

// One analysed window of a pulse signal: its heart rate KVR (bpm), its ratio PCR and its validity,
// decided after a calibration. Here the calibration never passes, so KVR stays -1 and the sample is
// never valid; a pulse sensor's own sample overrides calibrationErrors() and passes it by setting
// _KVR to 0 (to be computed).
//
// The figures are computed on first read and kept.
class PulseSignalSample : public ExtendedSignalDataSetObject {
public:
    explicit PulseSignalSample(std::vector<SignalData> values, uint32_t extractionWindowMs = 1000,
                               uint32_t smoothingHalfWidth = 3, double lowFrequencyThreshold = 0,
                               double highFrequencyThreshold = -1, Reference reference = nullptr);
    // Copies the source's calibration, validity and KVR, reading them through its getters.
    PulseSignalSample(const PulseSignalSample& source);

    // None when the calibration found no error.
    virtual const std::optional<std::vector<uint32_t>>& calibrationErrors() const;
    // A calibrated sample without errors whose PCR reaches the threshold (a NaN PCR does not).
    bool isValidSample() const;
    // -1 when it cannot be computed; 0 when the spectrum has no peak.
    int32_t KVR() const;
    // The spectral peak ratio when the fundamental frequency lies in the band, else 0.
    double PCR() const;
    double FCR() const { return samplingRate(); }
    double PSM() const { return SM(); }
    double PSA() const { return SA(); }
    double PSQ() const { return SQ(); }
    bool isCalibrated() const { return _isCalibrated; }

protected:
    virtual void calculateKVR() const;
    virtual void calculatePCR() const;

    mutable bool _isCalibrated = false;
    mutable std::optional<std::vector<uint32_t>> _calibrationErrors;
    mutable int32_t _KVR = -1;
    double _PCR_THRESHOLD = 2;

private:
    mutable bool _isValid = false;
    mutable double _PCR = NAN;
};
