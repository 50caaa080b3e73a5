#pragma once

#include "framework/toolbox/signalprocessing/MultiSignalsData.hpp"

#include <cmath>
#include <cstdint>

// The mean colour of one captured frame and its capture time (ms since the capture's time reference).
struct RGBSignalsData : MultiSignalsData {
    double averagePixelIntensity = NAN;
    uint32_t averageRGB = 0;
    uint32_t averageRed = 0;
    uint32_t averageGreen = 0;
    uint32_t averageBlue = 0;

    bool operator==(const RGBSignalsData& other) const {
        // NaN intensities compare equal, as their listings do.
        const bool sameIntensity = averagePixelIntensity == other.averagePixelIntensity ||
                                   (std::isnan(averagePixelIntensity) && std::isnan(other.averagePixelIntensity));
        return captureTime == other.captureTime && sameIntensity && averageRGB == other.averageRGB &&
               averageRed == other.averageRed && averageGreen == other.averageGreen && averageBlue == other.averageBlue;
    }
};
