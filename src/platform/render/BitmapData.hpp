#pragma once

#include "platform/render/Rectangle.hpp"

#include <cstdint>
#include <vector>

namespace platform {

// A picture of 32-bit 0xAARRGGBB pixels (not premultiplied), row by row from the top left.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0x00000000);

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparent; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    // Outside the picture: 0.
    uint32_t getPixel32(int x, int y) const;
    // Outside the picture: ignored. An opaque picture keeps its alpha at 255.
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& area, uint32_t argb);

    const std::vector<uint32_t>& pixels() const { return _pixels; }
    std::vector<uint32_t>& pixels() { return _pixels; }

private:
    int _width;
    int _height;
    bool _transparent;
    std::vector<uint32_t> _pixels;
};

}  // namespace platform
