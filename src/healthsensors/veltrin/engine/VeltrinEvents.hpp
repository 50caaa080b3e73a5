#pragma once

#include "platform/events/Event.hpp"

#include <string>

// The engine's events: one shared constant per type, bubbling, not cancelable, carrying no data
// (listeners read the engine's getters). Listeners tell them apart by type().
struct VeltrinEvents {
    static const platform::Event WEBCAM_DETECTED_EVENT;
    static const platform::Event WEBCAM_NOT_RECOGNIZED_EVENT;
    static const platform::Event WEBCAM_AUTHORIZED_EVENT;
    static const platform::Event WEBCAM_NOT_AUTHORIZED_EVENT;
    static const platform::Event DETECTING_FINGER_EVENT;
    static const platform::Event FINGER_DETECTED_EVENT;
    static const platform::Event FINGER_MOTION_EVENT;
    static const platform::Event CALIBRATING_EVENT;
    static const platform::Event CALIBRATED_EVENT;
    static const platform::Event PSQ_UPDATED_EVENT;
    static const platform::Event LOW_SIGNAL_QUALITY_EVENT;
    static const platform::Event INCOMPATIBLE_STAGE_FRAMERATE_EVENT;
    static const platform::Event LOW_LIGHT_EVENT;
    static const platform::Event RUNNING_MEASURE_EVENT;
    static const platform::Event PSA_UPDATED_EVENT;
    static const platform::Event KVR_UPDATED_EVENT;
    static const platform::Event PULSE_SIGNAL_LOST_EVENT;
    static const platform::Event MEASURE_FAILED_EVENT;
    static const platform::Event END_OF_SIGNAL_DATA_CAPTURE_EVENT;
    static const platform::Event MEASURE_RESULT_READY_EVENT;
    static const platform::Event FILE_LOADING_COMPLETED_EVENT;
    static const platform::Event PLAYING_MEASURE_EVENT;

    // The constants for the debug trace: a title line, then "NAME: " and each event's text form,
    // the lines separated by line feeds.
    static std::string toString();
};
