/*
 * Adds the camera's own signal quality, calibration verdict and frame rate to a general pulse
 * sample. The base constructor prepares the signal components first; the quality is then computed
 * from them, so that order must hold. The calibration verdict is worked out when first asked for
 * and kept from then on.
 */
#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"

#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"

#include <cmath>

VeltrinSignalSample::VeltrinSignalSample(std::vector<SignalData> values, uint32_t extractionWindowMs,
                                         uint32_t smoothingHalfWidth, double lowFrequencyThreshold,
                                         double highFrequencyThreshold, Reference reference,
                                         double cameraFramesPerSecond)
    : PulseSignalSample(std::move(values), extractionWindowMs, smoothingHalfWidth, lowFrequencyThreshold,
                        highFrequencyThreshold, std::move(reference)),
      _FPS(cameraFramesPerSecond) {
    // The base classes cannot reach this override while they are being built.
    _SQ = calculateSQ();
    if (std::isnan(cameraFramesPerSecond))
        throw SignalProcessingError(ErrorManager::INVALID_PARAMETER, "FPS must be a number.");
    _PCR_THRESHOLD = VeltrinConfiguration::PCR_THRESHOLD;
}

VeltrinSignalSample::VeltrinSignalSample(const VeltrinSignalSample& source)
    : PulseSignalSample(source), _FPS(source._FPS) {
    // Set again after the base copy, so a copy is held to the same configured threshold as a newly
    // built sample.
    _PCR_THRESHOLD = VeltrinConfiguration::PCR_THRESHOLD;
}

const std::optional<std::vector<uint32_t>>& VeltrinSignalSample::calibrationErrors() const {
    // The flag, not the optional, marks the work as done, because an empty optional is also the
    // verdict of a sample that passed.
    if (_isCalibrated) return _calibrationErrors;
    std::vector<uint32_t> errors;
    if (PSM() < VeltrinConfiguration::CALIBRATION_LIGHT_INTENSITY_THRESHOLD) errors.push_back(CALIBRATING_LL);
    if (FCR() < VeltrinConfiguration::MIN_STAGE_FRAME_RATE) errors.push_back(CALIBRATING_IFR);
    // Quality is judged only when light and capture rate both pass, so CALIBRATING_LSQ never
    // appears beside another code. Both bounds are exclusive: a quality equal to either threshold
    // fails, and so does NaN.
    if (errors.empty()) {
        const double quality = PSQ();
        if (VeltrinConfiguration::PSQ_LOW_THRESHOLD < quality && quality < VeltrinConfiguration::PSQ_HIGH_THRESHOLD)
            _KVR = 0;
        else
            errors.push_back(CALIBRATING_LSQ);
    }
    if (!errors.empty()) _calibrationErrors = std::move(errors);
    _isCalibrated = true;
    return _calibrationErrors;
}

double VeltrinSignalSample::calculateSQ() const {
    const std::vector<double>& values = signalAmplitudeDataSet();
    const std::vector<double>& slow = slowlyVaryingComponentDataSetObject().signalAmplitudeDataSet();
    double sum = 0;
    // Writing i + 2 < size avoids the unsigned wrap that size - 2 would give for fewer than two
    // values. A value of 102 over a slow component of 100 adds 2 / 102, about 0.02.
    for (std::size_t i = 0; i + 2 < values.size(); ++i) sum += std::fabs((values[i] - slow[i]) / (slow[i] + 2));
    return sum / (10 * std::pow(values.back(), -0.62));
}
