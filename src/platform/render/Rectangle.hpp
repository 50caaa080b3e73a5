#pragma once

#include "platform/render/Point.hpp"

#include <algorithm>

namespace platform {

// An axis-aligned rectangle. An empty rectangle (no width or no height) adds nothing to a union.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rectangle united(const Rectangle& other) const {
        if (other.isEmpty()) return *this;
        if (isEmpty()) return other;
        const double l = std::min(left(), other.left()), t = std::min(top(), other.top());
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }

    // The common part; an empty rectangle when they do not overlap.
    Rectangle intersected(const Rectangle& other) const {
        const double l = std::max(left(), other.left()), t = std::max(top(), other.top());
        const double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }

    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform
