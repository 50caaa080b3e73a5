#pragma once

#include <string>

// How a measure ended. The engine reads 0 before any measure has ended.
struct PulseMeasureEndingsEnum {
    static constexpr int FINGER_DETECTION_TIMEOUT = 1;
    static constexpr int CALIBRATION_TIMEOUT = 2;
    static constexpr int MEASURE_TIMEOUT = 3;
    static constexpr int FINGER_MOTION_DURING_RUNNING = 4;
    static constexpr int NORMAL_ENDING = 5;
    static constexpr int ENDED_BY_USER = 6;

    static std::string toString(int id);
};
