/*
 * Numbers the engine's states from 1 to 11 as plain int constants, which lets toString accept an
 * arbitrary int, including one that names no state.
 */
#pragma once

#include <string>

// The engine's states.
struct VeltrinStatesEnum {
    static constexpr int INIT_STATE = 1;
    static constexpr int CAMERA_CONNECTED_STATE = 2;
    static constexpr int CAMERA_AUTHORIZATION_STATE = 3;
    static constexpr int READY_STATE = 4;
    static constexpr int DETECT_FINGER_STATE = 5;
    static constexpr int CALIBRATION_STATE = 6;
    static constexpr int RUN_MEASURE_STATE = 7;
    static constexpr int PLAY_MEASURE_STATE = 8;
    static constexpr int END_MEASURE_STATE = 9;
    static constexpr int FAILURE_STATE = 10;
    static constexpr int RESET_STATE = 11;

    static std::string toString(int id);
};
