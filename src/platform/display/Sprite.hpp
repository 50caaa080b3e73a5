/*
 * Answers the container's content hooks from a single Graphics member, so bounds, hit tests,
 * painting and mask area all follow the same drawing. Nothing is cached here: a change made
 * through the mutable accessor shows in the next call of a hook.
 */
#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

// A container with a drawing of its own, under its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

protected:
    Rectangle contentBounds() const override { return _graphics.bounds(); }
    bool hitTestContent(Point p) const override { return _graphics.hitTest(p.x, p.y); }
    void drawContent(Canvas& canvas, const Matrix& world, const ColorTransform& color) const override {
        _graphics.paint(canvas, world, color);
    }
    void collectContentMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const override {
        _graphics.addFillArea(toSpace, area);
    }

private:
    Graphics _graphics;
};

}  // namespace platform
