#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The engine's constants. Their listing is stored in every measure record and compared character by
// character when a record is replayed, so labels and values must not change form.
struct VeltrinConfiguration {
    static constexpr std::string_view SENSOR_ENGINE_VERSION = "v1.5";
    static constexpr int32_t CAM_HEIGHT = 170;
    static constexpr int32_t CAM_WIDTH = 230;
    static constexpr int32_t CAM_QUALITY = 100;
    static constexpr int32_t CAM_BANDWIDTH = 0;
    static constexpr double MIN_STAGE_FRAME_RATE = 10;
    static constexpr double STD_STAGE_FRAME_RATE = 20;
    static constexpr uint32_t FINGER_DETECTION_RATE = 1;
    static constexpr uint32_t MIN_FINGER_DETECTION_TIMEOUT = 10;
    static constexpr double FINGER_DETECTION_COLOUR_RATIO_THRESHOLD = 0.7;
    static constexpr uint32_t FINGER_MOTION_LEVEL = 25;
    static constexpr uint32_t CALIBRATION_CALCULATION_WINDOW = 3000;
    static constexpr uint32_t CALIBRATION_RATE = 1;
    static constexpr uint32_t CALIBRATION_TIMEOUT = 15;
    static constexpr uint32_t CALIBRATION_LIGHT_INTENSITY_THRESHOLD = 15;
    static constexpr uint32_t DIM_LIGHT_INTENSITY_THRESHOLD = 30;
    static constexpr double PSQ_LOW_THRESHOLD = 0.02;
    static constexpr double PSQ_HIGH_THRESHOLD = 5;
    static constexpr uint32_t PSA_CALCULATION_RATE = 5;
    static constexpr uint32_t PSA_CALCULATION_WINDOW = 1500;
    static constexpr uint32_t PSA_THRESHOLD = 1;
    static constexpr uint32_t KVR_CALCULATION_WINDOW = 5000;
    static constexpr uint32_t KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW = 1000;
    static constexpr uint32_t KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW = 3;
    static constexpr uint32_t KVR_CALCULATION_RATE = 1;
    static constexpr uint32_t KVR_LOW_THRESHOLD = 30;
    static constexpr uint32_t KVR_HIGH_THRESHOLD = 220;
    static constexpr double PCR_THRESHOLD = 2;
    static constexpr uint32_t MIN_MEASURE_RUN_DURATION = 15;
    static constexpr uint32_t MIN_RELIABLE_DATASET_SIZE = 9;

    // A title line, then "label: value" per constant, every line ended by a line feed.
    static std::string toString();
};
