#include "platform/camera/ArgbBitmap.hpp"

#include "platform/files/PlatformError.hpp"

#include <algorithm>
#include <string>

namespace platform {

ArgbBitmap::ArgbBitmap(int32_t width, int32_t height, uint32_t fillArgb) {
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fillArgb);
}

ArgbBitmap ArgbBitmap::fromPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels) {
    const bool sized = width > 0 && height > 0;
    const size_t expected = sized ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    if (pixels.size() != expected) {
        throw PlatformError("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                            " cannot hold " + std::to_string(pixels.size()) + " pixels");
    }
    ArgbBitmap bitmap;
    if (!sized) return bitmap;
    bitmap._width = width;
    bitmap._height = height;
    bitmap._pixels = std::move(pixels);
    return bitmap;
}

void ArgbBitmap::fill(uint32_t argbWord) { std::fill(_pixels.begin(), _pixels.end(), argbWord); }

void ArgbBitmap::drawScaled(const ArgbBitmap& source) {
    if (empty() || source.empty()) return;
    if (source._width == _width && source._height == _height) {
        _pixels = source._pixels;
        return;
    }
    // Source columns are looked up once per bitmap, not once per pixel.
    std::vector<int32_t> sourceColumn(static_cast<size_t>(_width));
    for (int32_t x = 0; x < _width; ++x) {
        sourceColumn[static_cast<size_t>(x)] =
            static_cast<int32_t>(static_cast<int64_t>(x) * source._width / _width);
    }
    for (int32_t y = 0; y < _height; ++y) {
        const int32_t sourceY = static_cast<int32_t>(static_cast<int64_t>(y) * source._height / _height);
        const uint32_t* sourceRow = source._pixels.data() + source.index(0, sourceY);
        uint32_t* row = _pixels.data() + index(0, y);
        for (int32_t x = 0; x < _width; ++x) row[x] = sourceRow[sourceColumn[static_cast<size_t>(x)]];
    }
}

}  // namespace platform
