#pragma once

#include "platform/render/Point.hpp"
#include "platform/render/Rectangle.hpp"

namespace platform {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // Scale, then rotation (degrees, clockwise on screen), then translation: a display object's own.
    static Matrix compose(double scaleX, double scaleY, double rotationDegrees, double x, double y);
    // The gradient box of a drawing: a unit gradient from -819.2 to 819.2 mapped onto the box.
    static Matrix gradientBox(double width, double height, double rotationRadians = 0, double x = 0, double y = 0);

    // This transform applied after `first`: (this · first)(p) = this(first(p)).
    Matrix after(const Matrix& first) const;
    Matrix inverted() const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounds of the transformed rectangle.
    Rectangle apply(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
