#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureResultSerializable.hpp"
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureSettings.hpp"
#include "healthsensors/veltrin/engine/measuredata/RGBSignalsData.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinSignalSampleSerializable.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The record of one measure: the colour means of the finger detection, the brightness signal of
// calibration and run, the stored samples (record and replay modes only), the conditions, settings
// and constants in force, and how it ended. Its listing is what a replay compares.
struct PulseMeasureData {
    std::vector<RGBSignalsData> signalsBuffer;
    std::vector<SignalData> pulseSignalBuffer;
    std::optional<std::vector<VeltrinSignalSampleSerializable>> pulseSignalSamples;
    std::optional<VeltrinMeasurementConditions> veltrinMeasurementConditions;
    std::optional<std::string> veltrinConfiguration;
    std::optional<PulseMeasureSettings> pulseMeasureSettings;
    int32_t measureEndingType = 0;
    int32_t measureStatus = 0;
    uint32_t actualMeasureDuration = 0;
    double meanFPS = NAN;
    double meanFCR = NAN;
    std::optional<PulseMeasureResultSerializable> pulseMeasureResult;

    // Neither the stored samples nor the actual duration are listed.
    std::string toString() const;
};
