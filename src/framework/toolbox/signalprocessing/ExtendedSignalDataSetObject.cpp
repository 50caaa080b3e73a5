/*
 * Splits a series into slow, fast and smoothed parts and finds its fundamental frequency, each
 * worked out on first request and then cached. The results build on one another: the slow part is
 * filtered from the samples, the fast part is the samples minus the slow one, and both the
 * smoothing and the spectrum start from the fast part. Asking for a late result therefore computes
 * whichever earlier ones are not yet held. The caches are mutable and filled from const methods,
 * so a first read does write to the object.
 */
#include "framework/toolbox/signalprocessing/ExtendedSignalDataSetObject.hpp"

#include "framework/toolbox/signalprocessing/FFT.hpp"
#include "framework/toolbox/signalprocessing/SignalFilteringTools.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Indexes the timeline by amplitude position, so the timeline must be at least as long as the
// amplitudes; the filters keep to this by returning one output per data value.
std::vector<SignalData> pairedWith(const std::vector<double>& amplitudes, const std::vector<uint32_t>& timeline) {
    std::vector<SignalData> values(amplitudes.size());
    for (std::size_t i = 0; i < amplitudes.size(); ++i) values[i] = {amplitudes[i], timeline[i]};
    return values;
}

}  // namespace

ExtendedSignalDataSetObject::ExtendedSignalDataSetObject(std::vector<SignalData> values, uint32_t extractionWindowMs,
                                                         uint32_t smoothingHalfWidth, double lowFrequencyThreshold,
                                                         double highFrequencyThreshold, Reference reference)
    : SignalDataSetObject(std::move(values)),
      _refToOriginalSignalDataSet(std::move(reference)),
      _slowlyVaryingComponentExtractionWindow(extractionWindowMs),
      _smoothedFastVaryingComponentSmoothingWindow(smoothingHalfWidth),
      _LF_THRESHOLD(lowFrequencyThreshold),
      _HF_THRESHOLD(highFrequencyThreshold) {
    // A virtual call made during construction stays in this class, so an override of calculateSQ
    // is not reached from here.
    _SQ = calculateSQ();
}

ExtendedSignalDataSetObject::ExtendedSignalDataSetObject(const SignalDataSetObject& source, uint32_t extractionWindowMs,
                                                         uint32_t smoothingHalfWidth, double lowFrequencyThreshold,
                                                         double highFrequencyThreshold, Reference reference)
    : SignalDataSetObject(source),
      _refToOriginalSignalDataSet(std::move(reference)),
      _slowlyVaryingComponentExtractionWindow(extractionWindowMs),
      _smoothedFastVaryingComponentSmoothingWindow(smoothingHalfWidth),
      _LF_THRESHOLD(lowFrequencyThreshold),
      _HF_THRESHOLD(highFrequencyThreshold) {
    _SQ = calculateSQ();
}

// Reading through the source's accessors makes it compute what it does not hold yet, so the copy
// starts complete. That is why the spectrum flag can be true outright: the copied figures are
// final and need no second FFT.
ExtendedSignalDataSetObject::ExtendedSignalDataSetObject(const ExtendedSignalDataSetObject& source)
    : SignalDataSetObject(source),
      _SQ(source.SQ()),
      _refToOriginalSignalDataSet(source._refToOriginalSignalDataSet),
      _slowlyVaryingComponent(source.slowlyVaryingComponentDataSetObject()),
      _fastVaryingComponent(source.fastVaryingComponentDataSetObject()),
      _smoothedFastVaryingComponent(source.smoothedFastVaryingComponentDataSetObject()),
      _slowlyVaryingComponentExtractionWindow(source._slowlyVaryingComponentExtractionWindow),
      _smoothedFastVaryingComponentSmoothingWindow(source._smoothedFastVaryingComponentSmoothingWindow),
      _spectrumAnalysed(true),
      _FF(source.FF()),
      _FFPA(source.FFPA()),
      _FFCR(source.FFCR()),
      _LF_THRESHOLD(source._LF_THRESHOLD),
      _HF_THRESHOLD(source._HF_THRESHOLD) {}

double ExtendedSignalDataSetObject::FF() const {
    calculateFF();
    return _FF;
}

double ExtendedSignalDataSetObject::FFPA() const {
    calculateFF();
    return _FFPA;
}

double ExtendedSignalDataSetObject::FFCR() const {
    calculateFF();
    return _FFCR;
}

const SignalDataSetObject& ExtendedSignalDataSetObject::slowlyVaryingComponentDataSetObject() const {
    if (!_slowlyVaryingComponent) _slowlyVaryingComponent.emplace(calculateSlowlyVaryingComponent());
    return *_slowlyVaryingComponent;
}

const SignalDataSetObject& ExtendedSignalDataSetObject::fastVaryingComponentDataSetObject() const {
    if (!_fastVaryingComponent) _fastVaryingComponent.emplace(calculateFastVaryingComponent());
    return *_fastVaryingComponent;
}

const SignalDataSetObject& ExtendedSignalDataSetObject::smoothedFastVaryingComponentDataSetObject() const {
    if (!_smoothedFastVaryingComponent) _smoothedFastVaryingComponent.emplace(calculateSmoothedFastVaryingComponent());
    return *_smoothedFastVaryingComponent;
}

uint32_t ExtendedSignalDataSetObject::slowlyVaryingComponentHalfWidth() const {
    // A zero span would make the division below infinite and the cap would turn that into the
    // series length; returning 0 makes the filter give NaN instead.
    if (timespan() == 0 || _slowlyVaryingComponentExtractionWindow == 0) return 0;
    // 101 values over 4000 ms with a 1000 ms window give 101 / 4 = 25.25, cut to 25. The cap must
    // precede the cast, since converting a double too large for uint32_t is undefined.
    const double halfWidth = nbFrames() / (timespan() / double(_slowlyVaryingComponentExtractionWindow));
    // A half-width past the series length filters as the series length does.
    return static_cast<uint32_t>(std::min(halfWidth, double(nbFrames())));
}

double ExtendedSignalDataSetObject::calculateSQ() const {
    return NAN;
}

void ExtendedSignalDataSetObject::calculateFF() const {
    // A flag records that the work is done because the figures cannot: NaN is also a valid ratio,
    // when there is no peak.
    if (_spectrumAnalysed) return;
    const FFT spectrum(*this, _LF_THRESHOLD, _HF_THRESHOLD);
    _FF = spectrum.fundamentalFrequency();
    _FFPA = spectrum.fundamentalFrequencyPeakAmplitude();
    _FFCR = spectrum.fundamentalFrequencyCalculationRatio();
    _spectrumAnalysed = true;
}

SignalDataSetObject ExtendedSignalDataSetObject::componentOf(const std::vector<double>& amplitudes) const {
    return SignalDataSetObject(pairedWith(amplitudes, signalTimelineDataSet()));
}

SignalDataSetObject ExtendedSignalDataSetObject::calculateSlowlyVaryingComponent() const {
    return componentOf(SignalFilteringTools::extractSlowlyVaryingComponent(
        signalDataSet(), slowlyVaryingComponentHalfWidth(), 2, _refToOriginalSignalDataSet.get()));
}

SignalDataSetObject ExtendedSignalDataSetObject::calculateFastVaryingComponent() const {
    return componentOf(SignalFilteringTools::substractSlowlyVaryingComponent(
        signalDataSet(), slowlyVaryingComponentDataSetObject().signalAmplitudeDataSet()));
}

SignalDataSetObject ExtendedSignalDataSetObject::calculateSmoothedFastVaryingComponent() const {
    const std::vector<SignalData>& fast = fastVaryingComponentDataSetObject().signalDataSet();
    if (!_refToOriginalSignalDataSet)
        return componentOf(SignalFilteringTools::smoothingFilter(fast, _smoothedFastVaryingComponentSmoothingWindow));
    // The fast component of the whole reference series lends the smoothing its margin.
    const ExtendedSignalDataSetObject whole(*_refToOriginalSignalDataSet, 1000, 3, _LF_THRESHOLD, _HF_THRESHOLD,
                                            _refToOriginalSignalDataSet);
    // Read only the fast component of this temporary set: it carries a reference too, so asking it
    // for its smoothed component would build another such set, and so on without end.
    const std::vector<SignalData>& wholeFast = whole.fastVaryingComponentDataSetObject().signalDataSet();
    // Both fast series end on the same sample, which lets the filter align them from the back.
    // This branch uses a fixed half-width of 2, not the one given to the constructor.
    return componentOf(SignalFilteringTools::smoothingFilter(fast, 2, &wholeFast));
}
