#pragma once

#include <cstdint>

// One sampled value and its capture time, in ms since the capture phase began.
struct SignalData {
    double amplitude = 0;
    uint32_t captureTime = 0;

    bool operator==(const SignalData&) const = default;
};
