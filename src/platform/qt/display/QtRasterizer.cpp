/*
 * Draws display trees through a QtCanvas on a premultiplied image, with the painting itself run by
 * QtPaintThread. draw works over a bitmap's existing pixels and writes the result back, while
 * renderImage starts from a filled background and writePng saves what it gives. Constructing the
 * object installs it and a shared text measurer as the current ones, and destroying it removes
 * them only where they are still current.
 */
#include "platform/qt/display/QtRasterizer.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/qt/display/QtCanvas.hpp"
#include "platform/qt/display/QtPaintThread.hpp"
#include "platform/qt/display/QtTextMeasurer.hpp"

#include <QImage>

#include <cstring>

namespace platform {

namespace {
// One shared instance, so that its address tells the destructor whether the installed measurer is
// this one.
const QtTextMeasurer& measurer() {
    static const QtTextMeasurer instance;
    return instance;
}

// The source drawn at `matrix` whatever its own transform.
void renderAt(const DisplayObject& source, const Matrix& matrix, QImage& image) {
    QtPaintThread::run([&] {
        QtCanvas canvas(image);
        // The inverse cancels the source's own matrix. For a source moved by (30, 0) and an
        // identity `matrix`, the canvas gets a move of (-30, 0), and the source lands at the
        // origin.
        source.render(canvas, matrix.after(source.matrix().inverted()));
    });
}
}  // namespace

QtRasterizer::QtRasterizer() {
    TextMeasurer::install(&measurer());
    Rasterizer::install(this);
}

QtRasterizer::~QtRasterizer() {
    if (Rasterizer::hasCurrent() && &Rasterizer::current() == this) Rasterizer::install(nullptr);
    if (&TextMeasurer::current() == &measurer()) TextMeasurer::install(nullptr);
}

void QtRasterizer::draw(const DisplayObject& source, const Matrix& matrix, BitmapData& target) const {
    if (target.width() == 0 || target.height() == 0) return;
    QImage image(target.width(), target.height(), QImage::Format_ARGB32);
    // One copy is enough because rows of 32-bit pixels have no padding. The old pixels are loaded
    // so that the source is drawn over them.
    std::memcpy(image.bits(), target.pixels().data(), target.pixels().size() * sizeof(uint32_t));
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    renderAt(source, matrix, image);
    target.pixels() = toBitmapData(image).pixels();
}

QImage QtRasterizer::renderImage(const DisplayObject& root, int width, int height, uint32_t background, double scale) {
    // Sizes are cut to whole pixels, so 101 at a scale of 0.5 gives 50. The minimum of 1 avoids a
    // null image, which cannot be painted on.
    QImage image(std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(background | 0xFF000000u));
    QtPaintThread::run([&] {
        QtCanvas canvas(image);
        root.render(canvas, Matrix{scale, 0, 0, scale, 0, 0});
    });
    return image;
}

void QtRasterizer::writePng(const DisplayObject& root, int width, int height, const std::filesystem::path& file,
                            uint32_t background, const std::function<void(QImage&)>& paintOver) {
    QImage image = renderImage(root, width, height, background);
    // The canvas is gone by now, so paintOver can open its own painter on the image. It runs on
    // the caller's thread.
    if (paintOver) paintOver(image);
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
        throw PlatformError("cannot write the PNG file " + file.string());
}

// Undoing the premultiplication loses colour where alpha is low, and a fully transparent pixel
// comes back as 0.
BitmapData QtRasterizer::toBitmapData(const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    BitmapData data(plain.width(), plain.height());
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(plain.constScanLine(y));
        std::memcpy(&data.pixels()[static_cast<size_t>(y) * plain.width()], row, plain.width() * sizeof(uint32_t));
    }
    return data;
}

}  // namespace platform
