#pragma once

#include "platform/camera/ArgbBitmap.hpp"

namespace platform {

// The mean red, green and blue of a frame, as reals from 0 to 255.
struct MeanColour {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const MeanColour&) const = default;

    // Fills the bitmap so that each channel's mean over all its pixels is this colour's to within
    // one part in the pixel count: every pixel takes the floor or the ceiling of the mean, the
    // ceilings shared evenly among the rows. Channels are kept within 0 ... 255; alpha is opaque.
    void paint(ArgbBitmap& bitmap) const;
};

}  // namespace platform
