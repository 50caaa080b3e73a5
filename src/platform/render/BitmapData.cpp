/*
 * Holds the pixels in one row-major array and checks coordinates before each access. An opaque
 * picture gets alpha 255 forced in on construction and in setPixel32, through which fillRect also
 * writes; writes through pixels() bypass that.
 */
#include "platform/render/BitmapData.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// Negative sizes count as 0 and give an empty picture.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _transparent(transparent),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height),
              transparent ? fillColor : fillColor | 0xFF000000u) {}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = _transparent ? argb : argb | 0xFF000000u;
}

void BitmapData::fillRect(const Rectangle& area, uint32_t argb) {
    // Rounds outward, so a partly covered pixel is filled whole: x from 1.2 to 3.5 fills columns 1
    // to 3.
    const int left = std::max(0, static_cast<int>(std::floor(area.left())));
    const int top = std::max(0, static_cast<int>(std::floor(area.top())));
    const int right = std::min(_width, static_cast<int>(std::ceil(area.right())));
    const int bottom = std::min(_height, static_cast<int>(std::ceil(area.bottom())));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) setPixel32(x, y, argb);
}

}  // namespace platform
