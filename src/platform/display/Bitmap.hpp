/*
 * Shows shared picture data as a leaf of the display tree. Bounds, hit area and mask area are
 * worked out from the current picture at each call, so replacing it needs no further update.
 */
#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/render/BitmapData.hpp"

#include <memory>

namespace platform {

// Shows a picture at (0, 0) of its space; several bitmaps may share one picture. It is hit over its
// whole rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : _data(std::move(data)), _smoothing(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { _data = std::move(data); }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { _smoothing = smoothing; }

protected:
    // Without a picture the bounds are a default rectangle, so nothing here reads through a null
    // pointer.
    Rectangle contentBounds() const override { return _data ? _data->rect() : Rectangle(); }
    bool hitTestContent(Point p) const override { return contentBounds().contains(p); }
    void drawContent(Canvas& canvas, const Matrix& world, const ColorTransform& color) const override {
        if (!_data) return;
        // drawBitmap() takes no matrix, so the transform must be set on the canvas first.
        canvas.setTransform(world);
        canvas.drawBitmap(*_data, color, _smoothing);
    }
    // As a mask, the bitmap clips by its whole rectangle; transparent pixels make no difference.
    void collectContentMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const override {
        Path box;
        box.addRect(contentBounds());
        area.emplace_back(toSpace, std::move(box));
    }

private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
};

}  // namespace platform
