#pragma once

#include "platform/views/ImageSource.hpp"

// The vector icons of the two heart-rate types, shared by the history rows and the history screen's
// type button: a crescent moon for a resting rate, a lightning bolt for a training rate.
class HRTypeIcons {
public:
    HRTypeIcons() = delete;

    static constexpr double SIZE = 20;

    static platform::ImageSource restingIcon(uint32_t color = 0x33B5E5);
    static platform::ImageSource trainingIcon(uint32_t color = 0x33B5E5);
    // The icon of an HRTypeEnum value (RESTING, anything else is TRAINING).
    static platform::ImageSource of(int hrType, uint32_t color = 0x33B5E5);
};
