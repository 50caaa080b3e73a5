#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <cstdint>

// The mean colour of one video frame, computed once at construction. Every pixel of the bitmap
// enters the means; alpha is ignored. Each channel mean is truncated to an integer, and the
// intensity is the mean of the three truncated means. An empty bitmap gives zeros everywhere: the
// camera sensors never hand one out, since an empty frame counts as no frame.
class BitmapImage {
public:
    explicit BitmapImage(const platform::ArgbBitmap& bitmap);

    uint32_t averageRed() const { return _averageRed; }
    uint32_t averageGreen() const { return _averageGreen; }
    uint32_t averageBlue() const { return _averageBlue; }
    // The three means packed as red x 65536 + green x 256 + blue.
    uint32_t averageRGB() const { return _averageRGB; }
    double averagePixelIntensity() const { return _averagePixelIntensity; }

private:
    uint32_t _averageRed = 0;
    uint32_t _averageGreen = 0;
    uint32_t _averageBlue = 0;
    uint32_t _averageRGB = 0;
    double _averagePixelIntensity = 0;
};
