#pragma once

#include <cstdint>

namespace platform {

// Per-channel adjustments of a 0xRRGGBB colour, in integer arithmetic so that the results are exact
// whole numbers (a channel of 90 scaled by 70 % is 63, not 62 as a double product would give).
struct ColorAdjust {
    // Adds (255 − channel)·percent/100 to each channel, at most 255.
    static uint32_t lighten(uint32_t color, int percent);
    // Multiplies each channel by (100 − percent)/100.
    static uint32_t scaleDown(uint32_t color, int percent);
    // Subtracts amount from each channel, at least 0.
    static uint32_t darken(uint32_t color, int amount);
};

}  // namespace platform
