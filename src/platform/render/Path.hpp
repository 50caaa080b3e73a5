#pragma once

#include "platform/render/Matrix.hpp"
#include "platform/render/Point.hpp"
#include "platform/render/Rectangle.hpp"

#include <vector>

namespace platform {

// A vector outline: subpaths of lines, quadratic and cubic curves. Filled with the even-odd rule,
// as the drawing commands of a shape are. Appending is O(1); bounds are kept as points are added.
class Path {
public:
    enum class Verb { MoveTo, LineTo, QuadTo, CubicTo, Close };

    void moveTo(Point p);
    void lineTo(Point p);
    void quadTo(Point control, Point end);
    void cubicTo(Point control1, Point control2, Point end);
    void close();

    void addRect(const Rectangle& r);
    // Corners rounded by ellipses of the given diameters (clamped to the rectangle).
    void addRoundRect(const Rectangle& r, double ellipseWidth, double ellipseHeight);
    void addEllipse(const Rectangle& r);

    bool empty() const { return _verbs.empty(); }
    const std::vector<Verb>& verbs() const { return _verbs; }
    // The points of each verb in order: one for MoveTo and LineTo, two for QuadTo, three for CubicTo.
    const std::vector<Point>& points() const { return _points; }
    bool hasCurrentPoint() const { return _hasCurrent; }
    Point currentPoint() const { return _current; }
    // Bounds of every drawn point, control points included (an outer bound of the outline); a move
    // that no segment follows counts for nothing.
    Rectangle bounds() const;

    // Polylines of the subpaths, curves flattened within `tolerance` (same units as the points).
    std::vector<std::vector<Point>> flattened(double tolerance = 0.25) const;
    bool containsEvenOdd(Point p) const;
    // Whether p lies within halfWidth of the outline (a stroke of twice that width).
    bool isNearOutline(Point p, double halfWidth) const;

    Path transformed(const Matrix& m) const;

private:
    void include(Point p);
    void grow(Point p);
    void ensureStarted();

    std::vector<Verb> _verbs;
    std::vector<Point> _points;
    Point _current;
    Point _subpathStart;
    bool _hasCurrent = false;
    bool _hasBounds = false;
    bool _startCounted = false;
    double _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
};

}  // namespace platform
