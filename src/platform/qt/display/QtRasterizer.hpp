#pragma once

#include "platform/display/Rasterizer.hpp"

#include <filesystem>
#include <functional>
#include <memory>

class QImage;

namespace platform {

// Renders display trees with the Qt canvas: into pictures (installed as the Rasterizer), into Qt
// images, and into PNG files. Needs the Qt application object; installs the Qt text measurer.
class QtRasterizer final : public Rasterizer {
public:
    QtRasterizer();
    ~QtRasterizer() override;
    QtRasterizer(const QtRasterizer&) = delete;
    QtRasterizer& operator=(const QtRasterizer&) = delete;

    void draw(const DisplayObject& source, const Matrix& matrix, BitmapData& target) const override;

    // The tree drawn over an opaque background, at `scale` device pixels per reference pixel.
    static QImage renderImage(const DisplayObject& root, int width, int height, uint32_t background = 0x000000,
                              double scale = 1);
    // Writes the render as PNG, with whatever paintOver adds to it; PlatformError with the reason when
    // the file cannot be written.
    static void writePng(const DisplayObject& root, int width, int height, const std::filesystem::path& file,
                         uint32_t background = 0x000000, const std::function<void(QImage&)>& paintOver = {});
    // The image's pixels as non-premultiplied 0xAARRGGBB.
    static BitmapData toBitmapData(const QImage& image);
};

}  // namespace platform
