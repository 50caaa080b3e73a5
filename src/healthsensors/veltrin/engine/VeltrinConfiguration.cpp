/*
 * Renders the engine's constants as one block of text, a title and then one labelled line per
 * value. Text values go straight to the first helper, while numbers pass through the second, which
 * formats them and hands the result to the first, so the layout of a line is decided in one place.
 * The text is built from compile-time constants and keeps no state between calls.
 */
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"

#include "framework/toolbox/dataprocessing/NumberText.hpp"

namespace {

// Appends to the caller's string in place, label and value unchecked and unescaped. The engine
// version, for instance, becomes "SENSOR_ENGINE_VERSION: v1.5" and a line feed.
void line(std::string& text, std::string_view label, std::string_view value) {
    text.append(label).append(": ").append(value).append("\n");
}

// Integer constants land here too, converted to double, which holds every 32-bit value exactly.
// The formatted number lives until the inner call returns, long enough for it to be appended.
void line(std::string& text, std::string_view label, double value) {
    line(text, label, NumberText::of(value));
}

}  // namespace

// The rows are written by hand in the order of the struct's declarations. A constant added there
// is not listed until it gets a row here, and since records are compared on the whole text,
// adding, removing or moving a row changes the outcome as much as a new value does.
std::string VeltrinConfiguration::toString() {
    using C = VeltrinConfiguration;
    std::string text = "--------------- Veltrin Configuration -------------\n";
    line(text, "SENSOR_ENGINE_VERSION", C::SENSOR_ENGINE_VERSION);
    line(text, "CAM_HEIGHT (px)", C::CAM_HEIGHT);
    line(text, "CAM_WIDTH (px)", C::CAM_WIDTH);
    line(text, "CAM_QUALITY (0-100)", C::CAM_QUALITY);
    line(text, "CAM_BANDWIDTH", C::CAM_BANDWIDTH);
    line(text, "MIN_STAGE_FRAME_RATE (Hz)", C::MIN_STAGE_FRAME_RATE);
    line(text, "STD_STAGE_FRAME_RATE (Hz)", C::STD_STAGE_FRAME_RATE);
    line(text, "FINGER_DETECTION_RATE (Hz)", C::FINGER_DETECTION_RATE);
    line(text, "MIN_FINGER_DETECTION_TIMEOUT (s)", C::MIN_FINGER_DETECTION_TIMEOUT);
    line(text, "FINGER_DETECTION_COLOUR_RATIO_THRESHOLD", C::FINGER_DETECTION_COLOUR_RATIO_THRESHOLD);
    line(text, "FINGER_MOTION_LEVEL (0-100)", C::FINGER_MOTION_LEVEL);
    line(text, "CALIBRATION_CALCULATION_WINDOW (ms)", C::CALIBRATION_CALCULATION_WINDOW);
    line(text, "CALIBRATION_RATE (Hz)", C::CALIBRATION_RATE);
    line(text, "CALIBRATION_TIMEOUT (s)", C::CALIBRATION_TIMEOUT);
    line(text, "CALIBRATION_LIGHT_INTENSITY_THRESHOLD", C::CALIBRATION_LIGHT_INTENSITY_THRESHOLD);
    line(text, "DIM_LIGHT_INTENSITY_THRESHOLD", C::DIM_LIGHT_INTENSITY_THRESHOLD);
    line(text, "PSQ_LOW_THRESHOLD", C::PSQ_LOW_THRESHOLD);
    line(text, "PSQ_HIGH_THRESHOLD", C::PSQ_HIGH_THRESHOLD);
    line(text, "PSA_CALCULATION_RATE (Hz)", C::PSA_CALCULATION_RATE);
    line(text, "PSA_CALCULATION_WINDOW (ms)", C::PSA_CALCULATION_WINDOW);
    line(text, "PSA_THRESHOLD", C::PSA_THRESHOLD);
    line(text, "KVR_CALCULATION_WINDOW (ms)", C::KVR_CALCULATION_WINDOW);
    line(text, "KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW (ms)",
         C::KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW);
    line(text, "KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW (nb of frames)",
         C::KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW);
    // The unit is Hz; the label keeps "ms" because stored records carry it.
    line(text, "KVR_CALCULATION_RATE (ms)", C::KVR_CALCULATION_RATE);
    line(text, "KVR_LOW_THRESHOLD (bpm)", C::KVR_LOW_THRESHOLD);
    line(text, "KVR_HIGH_THRESHOLD (bpm)", C::KVR_HIGH_THRESHOLD);
    line(text, "PCR_THRESHOLD", C::PCR_THRESHOLD);
    line(text, "MIN_MEASURE_RUN_DURATION (s)", C::MIN_MEASURE_RUN_DURATION);
    line(text, "MIN_RELIABLE_DATASET_SIZE", C::MIN_RELIABLE_DATASET_SIZE);
    return text;
}
