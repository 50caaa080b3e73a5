#pragma once

#include "platform/camera/ArgbBitmap.hpp"

class QImage;

namespace platform {

// Conversion of Qt pictures into the camera layer's bitmaps.
class QtVideoFrames {
public:
    // The image as 32-bit ARGB words, whatever its format; a null image gives an empty bitmap.
    static ArgbBitmap toArgbBitmap(const QImage& image);
};

}  // namespace platform
