/*
 * Builds, combines and inverts affine transforms. compose scales before it rotates, while
 * gradientBox rotates the unit gradient first and then stretches it to the box, so the two are not
 * interchangeable.
 */
#include "platform/render/Matrix.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Matrix Matrix::compose(double scaleX, double scaleY, double rotationDegrees, double x, double y) {
    if (rotationDegrees == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

Matrix Matrix::gradientBox(double width, double height, double rotationRadians, double x, double y) {
    // The unit space is 1638.4 wide: with width 200 and x 10, unrotated, -819.2 lands at 10 and
    // 819.2 at 210.
    const double sx = width / 1638.4, sy = height / 1638.4;
    const double cosine = std::cos(rotationRadians), sine = std::sin(rotationRadians);
    return {cosine * sx, sine * sy, -sine * sx, cosine * sy, x + width / 2, y + height / 2};
}

Matrix Matrix::after(const Matrix& first) const {
    return {a * first.a + c * first.b,  b * first.a + d * first.b,       a * first.c + c * first.d,
            b * first.c + d * first.d,  a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; every point then
    // maps to (-tx, -ty) and nothing divides by zero.
    if (determinant == 0) return {0, 0, 0, 0, -tx, -ty};
    const double ia = d / determinant, ib = -b / determinant, ic = -c / determinant, id = a / determinant;
    // The translation is undone through the inverted scale: x' = 2x + 10 becomes x = 0.5x' - 5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::apply(const Rectangle& r) const {
    // Rotation or a negative scale can make any corner the extreme one, so all four are measured.
    const Point corners[] = {apply(Point{r.left(), r.top()}), apply(Point{r.right(), r.top()}),
                             apply(Point{r.left(), r.bottom()}), apply(Point{r.right(), r.bottom()})};
    double l = corners[0].x, t = corners[0].y, rr = l, bb = t;
    for (const auto& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform
