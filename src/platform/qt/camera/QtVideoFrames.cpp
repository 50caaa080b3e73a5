#include "platform/qt/camera/QtVideoFrames.hpp"

#include <QImage>

#include <cstring>

namespace platform {

ArgbBitmap QtVideoFrames::toArgbBitmap(const QImage& image) {
    if (image.isNull()) return {};
    // Format_ARGB32 stores each pixel as one native 0xAARRGGBB word, the layout of ArgbBitmap.
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    ArgbBitmap bitmap(argb.width(), argb.height());
    const size_t rowBytes = static_cast<size_t>(argb.width()) * sizeof(uint32_t);
    for (int y = 0; y < argb.height(); ++y) {
        std::memcpy(bitmap.data() + static_cast<size_t>(y) * static_cast<size_t>(argb.width()), argb.constScanLine(y),
                    rowBytes);
    }
    return bitmap;
}

}  // namespace platform
