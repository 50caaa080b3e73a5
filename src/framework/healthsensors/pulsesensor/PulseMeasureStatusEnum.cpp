/*
 * Maps a measure status code to readable text; a number outside 0 to 15 gives the unknown text and
 * raises no error.
 */
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"

std::string PulseMeasureStatusEnum::toString(int id) {
    switch (id) {
        case INITIALIZING: return "INITIALIZING";
        case AUTHORIZING_CAMERA: return "AUTHORIZING_CAMERA";
        case WAITING_TO_START: return "WAITING_TO_START";
        case DETECTING_FINGER: return "DETECTING_FINGER";
        case RUNNING: return "RUNNING";
        case FAILED: return "FAILED";
        case CALIBRATING: return "CALIBRATING";
        // From here the four suffixed codes spell out their reason with spaces, so their text
        // cannot be matched back to the constant's name.
        case CALIBRATING_LL: return "CALIBRATING LOW LIGHT";
        case CALIBRATING_LSQ: return "CALIBRATING LOW SIGNAL QUALITY";
        case CALIBRATING_IFR: return "CALIBRATING INCOMPATIBLE FRAME RATE";
        case CALIBRATING_NRS: return "CALIBRATING NON RELIABLE SAMPLE";
        case FINISHED_NONVALID: return "FINISHED_NONVALID";
        case FINISHED_VALID: return "FINISHED_VALID";
        case LOADING_MEASURE_DATA: return "LOADING_MEASURE_DATA";
        case PLAYING: return "PLAYING";
        case RESET: return "RESET";
        default: return "UNKNOWN MEASURE STATUS ID!";
    }
}
