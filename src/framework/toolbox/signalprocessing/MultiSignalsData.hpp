#pragma once

#include <cstdint>

// Base of the records that carry several channel values for one instant, in ms.
struct MultiSignalsData {
    uint32_t captureTime = 0;

    bool operator==(const MultiSignalsData&) const = default;
};
