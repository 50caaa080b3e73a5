/*
 * Defines the shared event constants and lists them as text for the trace. Each constant pairs a
 * C++ name with the type string that listeners match, and the listing reads the same objects
 * through pointers, so it shows what is really dispatched. The constants are namespace-scope
 * objects built in the order written here; a static initialiser in another source file can't count
 * on them being ready.
 */
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"

#include <utility>

// The two flags are bubbling and cancelable, in that order, and are the same for every event
// below. The string is the event's identity at run time: a listener registered under another
// spelling compiles but is never called.
const platform::Event VeltrinEvents::WEBCAM_DETECTED_EVENT{"webCamDetected", true, false};
const platform::Event VeltrinEvents::WEBCAM_NOT_RECOGNIZED_EVENT{"webCamNotRecognized", true, false};
const platform::Event VeltrinEvents::WEBCAM_AUTHORIZED_EVENT{"webCamAuthorized", true, false};
const platform::Event VeltrinEvents::WEBCAM_NOT_AUTHORIZED_EVENT{"webCamNotAuthorized", true, false};
const platform::Event VeltrinEvents::DETECTING_FINGER_EVENT{"detectingFinger", true, false};
const platform::Event VeltrinEvents::FINGER_DETECTED_EVENT{"fingerDetected", true, false};
const platform::Event VeltrinEvents::FINGER_MOTION_EVENT{"fingerMotion", true, false};
const platform::Event VeltrinEvents::CALIBRATING_EVENT{"calibrating", true, false};
const platform::Event VeltrinEvents::CALIBRATED_EVENT{"calibrated", true, false};
// The type string can't be derived from the constant's name: here it is "PSQupdated", with the
// capitals kept and no underscore, whereas LOW_LIGHT_EVENT has "lowLight".
const platform::Event VeltrinEvents::PSQ_UPDATED_EVENT{"PSQupdated", true, false};
const platform::Event VeltrinEvents::LOW_SIGNAL_QUALITY_EVENT{"lowSignalQuality", true, false};
const platform::Event VeltrinEvents::INCOMPATIBLE_STAGE_FRAMERATE_EVENT{"incompatibleStageFrameRate", true, false};
const platform::Event VeltrinEvents::LOW_LIGHT_EVENT{"lowLight", true, false};
const platform::Event VeltrinEvents::RUNNING_MEASURE_EVENT{"runningMeasure", true, false};
const platform::Event VeltrinEvents::PSA_UPDATED_EVENT{"PSAupdated", true, false};
const platform::Event VeltrinEvents::KVR_UPDATED_EVENT{"KVRupdated", true, false};
const platform::Event VeltrinEvents::PULSE_SIGNAL_LOST_EVENT{"pulseSignalLost", true, false};
const platform::Event VeltrinEvents::MEASURE_FAILED_EVENT{"measureFailed", true, false};
const platform::Event VeltrinEvents::END_OF_SIGNAL_DATA_CAPTURE_EVENT{"endOfSignalDataCapture", true, false};
const platform::Event VeltrinEvents::MEASURE_RESULT_READY_EVENT{"measureResultReady", true, false};
const platform::Event VeltrinEvents::FILE_LOADING_COMPLETED_EVENT{"fileLoadingCompleted", true, false};
const platform::Event VeltrinEvents::PLAYING_MEASURE_EVENT{"playingMeasure", true, false};

// Works from a table built by hand, so an event declared and defined but given no row still
// dispatches normally and is merely absent from the trace.
std::string VeltrinEvents::toString() {
    // Rows hold addresses, so no event is copied; the constants have static storage and outlive
    // this local table.
    const std::pair<const char*, const platform::Event*> constants[] = {
        {"WEBCAM_DETECTED_EVENT", &WEBCAM_DETECTED_EVENT},
        {"WEBCAM_NOT_RECOGNIZED_EVENT", &WEBCAM_NOT_RECOGNIZED_EVENT},
        {"WEBCAM_AUTHORIZED_EVENT", &WEBCAM_AUTHORIZED_EVENT},
        {"WEBCAM_NOT_AUTHORIZED_EVENT", &WEBCAM_NOT_AUTHORIZED_EVENT},
        {"DETECTING_FINGER_EVENT", &DETECTING_FINGER_EVENT},
        {"FINGER_DETECTED_EVENT", &FINGER_DETECTED_EVENT},
        {"FINGER_MOTION_EVENT", &FINGER_MOTION_EVENT},
        {"CALIBRATING_EVENT", &CALIBRATING_EVENT},
        {"CALIBRATED_EVENT", &CALIBRATED_EVENT},
        {"PSQ_UPDATED_EVENT", &PSQ_UPDATED_EVENT},
        {"LOW_SIGNAL_QUALITY_EVENT", &LOW_SIGNAL_QUALITY_EVENT},
        {"INCOMPATIBLE_STAGE_FRAMERATE_EVENT", &INCOMPATIBLE_STAGE_FRAMERATE_EVENT},
        {"LOW_LIGHT_EVENT", &LOW_LIGHT_EVENT},
        {"RUNNING_MEASURE_EVENT", &RUNNING_MEASURE_EVENT},
        {"PSA_UPDATED_EVENT", &PSA_UPDATED_EVENT},
        {"KVR_UPDATED_EVENT", &KVR_UPDATED_EVENT},
        {"PULSE_SIGNAL_LOST_EVENT", &PULSE_SIGNAL_LOST_EVENT},
        {"MEASURE_FAILED_EVENT", &MEASURE_FAILED_EVENT},
        {"END_OF_SIGNAL_DATA_CAPTURE_EVENT", &END_OF_SIGNAL_DATA_CAPTURE_EVENT},
        {"MEASURE_RESULT_READY_EVENT", &MEASURE_RESULT_READY_EVENT},
        {"FILE_LOADING_COMPLETED_EVENT", &FILE_LOADING_COMPLETED_EVENT},
        {"PLAYING_MEASURE_EVENT", &PLAYING_MEASURE_EVENT},
    };
    std::string text = "--------------- Veltrin custom Events list -------------";
    // The line feed goes in front of each row, which separates the title from the first row and
    // leaves none after the last. VeltrinConfiguration's listing differs in this: it ends every
    // line with one.
    for (const auto& [name, event] : constants) text.append("\n").append(name).append(": ").append(event->toString());
    return text;
}
