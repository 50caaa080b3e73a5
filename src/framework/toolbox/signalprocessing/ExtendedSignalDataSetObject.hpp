#pragma once

#include "framework/toolbox/signalprocessing/SignalDataSetObject.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

// A series that splits itself into a slowly varying component (two passes of a moving average about
// one extraction window wide), the fast varying rest, and that rest smoothed; and that finds its
// fundamental frequency in a band from the spectrum of the fast varying component.
//
// The components and the frequency figures are computed on first read and then kept; a copy forces
// them on its source. SQ is NaN here: a derived class computes its own in its constructor.
class ExtendedSignalDataSetObject : public SignalDataSetObject {
public:
    using Reference = std::shared_ptr<const std::vector<SignalData>>;

    // highFrequencyThreshold -1 means no upper limit. A reference series is the longer series whose
    // last values this set holds; it is shared, never changed.
    explicit ExtendedSignalDataSetObject(std::vector<SignalData> values, uint32_t extractionWindowMs = 1000,
                                         uint32_t smoothingHalfWidth = 3, double lowFrequencyThreshold = 0,
                                         double highFrequencyThreshold = -1, Reference reference = nullptr);
    explicit ExtendedSignalDataSetObject(const SignalDataSetObject& source, uint32_t extractionWindowMs = 1000,
                                         uint32_t smoothingHalfWidth = 3, double lowFrequencyThreshold = 0,
                                         double highFrequencyThreshold = -1, Reference reference = nullptr);
    ExtendedSignalDataSetObject(const ExtendedSignalDataSetObject& source);

    double SQ() const { return _SQ; }
    // Fundamental frequency (Hz), its spectral peak and the peak's ratio to its neighbours; without
    // a peak 0, 0 and NaN.
    double FF() const;
    double FFPA() const;
    double FFCR() const;
    uint32_t slowlyVaryingComponentExtractionWindow() const { return _slowlyVaryingComponentExtractionWindow; }
    uint32_t smoothedFastVaryingComponentSmoothingWindow() const {
        return _smoothedFastVaryingComponentSmoothingWindow;
    }
    double lowFrequencyThreshold() const { return _LF_THRESHOLD; }
    double highFrequencyThreshold() const { return _HF_THRESHOLD; }
    const Reference& refToOriginalSignalDataSet() const { return _refToOriginalSignalDataSet; }
    const SignalDataSetObject& slowlyVaryingComponentDataSetObject() const;
    const SignalDataSetObject& fastVaryingComponentDataSetObject() const;
    const SignalDataSetObject& smoothedFastVaryingComponentDataSetObject() const;

    // The slow component's half-width in values: about the values per extraction window; 0 when the
    // series spans no time.
    uint32_t slowlyVaryingComponentHalfWidth() const;

protected:
    virtual double calculateSQ() const;
    virtual void calculateFF() const;
    virtual SignalDataSetObject calculateSlowlyVaryingComponent() const;
    virtual SignalDataSetObject calculateFastVaryingComponent() const;
    virtual SignalDataSetObject calculateSmoothedFastVaryingComponent() const;

    // The filter outputs paired with this set's capture times.
    SignalDataSetObject componentOf(const std::vector<double>& amplitudes) const;

    double _SQ = NAN;

private:
    Reference _refToOriginalSignalDataSet;
    mutable std::optional<SignalDataSetObject> _slowlyVaryingComponent;
    mutable std::optional<SignalDataSetObject> _fastVaryingComponent;
    mutable std::optional<SignalDataSetObject> _smoothedFastVaryingComponent;
    uint32_t _slowlyVaryingComponentExtractionWindow;
    uint32_t _smoothedFastVaryingComponentSmoothingWindow;
    mutable bool _spectrumAnalysed = false;
    mutable double _FF = NAN;
    mutable double _FFPA = NAN;
    mutable double _FFCR = NAN;
    double _LF_THRESHOLD;
    double _HF_THRESHOLD;
};
