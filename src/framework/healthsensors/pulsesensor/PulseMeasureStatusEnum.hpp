#pragma once

#include <string>

// The status of a measure; FINISHED_NONVALID and FINISHED_VALID end it.
struct PulseMeasureStatusEnum {
    static constexpr int INITIALIZING = 0;
    static constexpr int AUTHORIZING_CAMERA = 1;
    static constexpr int WAITING_TO_START = 2;
    static constexpr int DETECTING_FINGER = 3;
    static constexpr int RUNNING = 4;
    static constexpr int FAILED = 5;
    static constexpr int CALIBRATING = 6;
    static constexpr int CALIBRATING_LL = 7;
    static constexpr int CALIBRATING_LSQ = 8;
    static constexpr int CALIBRATING_IFR = 9;
    static constexpr int CALIBRATING_NRS = 10;
    static constexpr int FINISHED_NONVALID = 11;
    static constexpr int FINISHED_VALID = 12;
    static constexpr int LOADING_MEASURE_DATA = 13;
    static constexpr int PLAYING = 14;
    static constexpr int RESET = 15;

    // The calibration statuses read as words ("CALIBRATING LOW LIGHT"); the others as their names.
    static std::string toString(int id);
};
