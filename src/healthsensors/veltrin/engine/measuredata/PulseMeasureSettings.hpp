#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// The settings of a measure: the camera and capture rates at connection, and the run's duration
// (s, 0 = no limit), heart-rate window (ms) and rate (per second) at each start.
struct PulseMeasureSettings {
    double camFPS = NAN;
    double fcr = NAN;
    uint32_t measureRunDuration = 0;
    uint32_t KVRcalculationWindow = 0;
    uint32_t KVRcalculationRate = 0;

    std::string toString() const;
};
