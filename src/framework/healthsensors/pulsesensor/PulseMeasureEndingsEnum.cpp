/*
 * Maps a measure ending code to its constant's name. The codes start at 1, so 0 gives the unknown
 * text, as does any number above 6.
 */
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"

std::string PulseMeasureEndingsEnum::toString(int id) {
    switch (id) {
        case FINGER_DETECTION_TIMEOUT: return "FINGER_DETECTION_TIMEOUT";
        case CALIBRATION_TIMEOUT: return "CALIBRATION_TIMEOUT";
        case MEASURE_TIMEOUT: return "MEASURE_TIMEOUT";
        case FINGER_MOTION_DURING_RUNNING: return "FINGER_MOTION_DURING_RUNNING";
        case NORMAL_ENDING: return "NORMAL_ENDING";
        case ENDED_BY_USER: return "ENDED_BY_USER";
        default: return "UNKNOWN MEASURE ENDING ID!";
    }
}
