#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A picture of 32-bit ARGB words, row after row without padding: alpha in bits 24-31, red 16-23,
// green 8-15, blue 0-7. The pixel count always matches width x height; a bitmap of no pixels is
// empty.
class ArgbBitmap {
public:
    static constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

    ArgbBitmap() = default;
    // Negative sizes give an empty bitmap.
    ArgbBitmap(int32_t width, int32_t height, uint32_t fillArgb = OPAQUE_BLACK);
    // Takes the pixels of a frame from outside (a native answer, a decoder); refuses
    // (PlatformError) a pixel count other than width x height.
    static ArgbBitmap fromPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels);

    static constexpr uint32_t argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
        return (alpha << 24) | (red << 16) | (green << 8) | blue;
    }

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }
    size_t pixelCount() const { return _pixels.size(); }
    bool empty() const { return _pixels.empty(); }

    const uint32_t* data() const { return _pixels.data(); }
    uint32_t* data() { return _pixels.data(); }
    uint32_t pixel(int32_t x, int32_t y) const { return _pixels[index(x, y)]; }
    void setPixel(int32_t x, int32_t y, uint32_t argbWord) { _pixels[index(x, y)] = argbWord; }

    void fill(uint32_t argbWord);
    // Draws the whole source over the whole bitmap, scaled to its size (nearest pixel), as a video
    // image is drawn into a bitmap of the video's size.
    void drawScaled(const ArgbBitmap& source);

private:
    size_t index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace platform
