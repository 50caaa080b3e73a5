/*
 * Turns a state id into the name of its constant for display. The switch has one case per constant
 * of the header, so a new state needs its own case or it is listed as unknown, as 0 is.
 */
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"

std::string VeltrinStatesEnum::toString(int id) {
    switch (id) {
        case INIT_STATE: return "INIT_STATE";
        case CAMERA_CONNECTED_STATE: return "CAMERA_CONNECTED_STATE";
        case CAMERA_AUTHORIZATION_STATE: return "CAMERA_AUTHORIZATION_STATE";
        case READY_STATE: return "READY_STATE";
        case DETECT_FINGER_STATE: return "DETECT_FINGER_STATE";
        case CALIBRATION_STATE: return "CALIBRATION_STATE";
        case RUN_MEASURE_STATE: return "RUN_MEASURE_STATE";
        case PLAY_MEASURE_STATE: return "PLAY_MEASURE_STATE";
        case END_MEASURE_STATE: return "END_MEASURE_STATE";
        case FAILURE_STATE: return "FAILURE_STATE";
        case RESET_STATE: return "RESET_STATE";
        default: return "UNKNOWN STATE ID!";
    }
}
