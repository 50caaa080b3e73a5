#pragma once

#include "platform/render/Canvas.hpp"

#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace platform {

// Paints the canvas calls with QPainter into an image (premultiplied ARGB32, 72 dots per inch),
// antialiased. Layers are images of the target's size composed back at popLayer.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QImage& target);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void setTransform(const Matrix& matrix) override;
    void fillPath(const Path& path, const Fill& fill) override;
    void strokePath(const Path& path, const LineStyle& style) override;
    void drawText(const std::string& text, const Font& font, uint32_t color, double alpha, double x,
                  double baseline) override;
    void drawBitmap(const BitmapData& bitmap, const ColorTransform& transform, bool smoothing) override;
    void pushClip(const std::vector<std::pair<Matrix, Path>>& area) override;
    void popClip() override;
    void pushLayer() override;
    void popLayer(double alpha) override;
    void setErasing(bool erasing) override;

private:
    struct Layer;
    QPainter& painter();

    QImage& _target;
    std::vector<std::unique_ptr<Layer>> _layers;
};

}  // namespace platform
