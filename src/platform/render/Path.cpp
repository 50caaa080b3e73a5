/*
 * Records an outline as a list of verbs and a flat list of points, and answers geometric questions
 * from them. The drawing methods push their verb first and then pass each point to include, which
 * stores it and grows the bounds; _current moves last, since include may still need the old one.
 * flattened and transformed walk the verbs with an index into the points, so both lists must stay
 * in step. The hit tests work on the flattened polylines, not on the curves.
 */
#include "platform/render/Path.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Control-point distance for a quarter ellipse drawn as one cubic curve.
constexpr double kappa = 0.5522847498307936;

// Projects p onto the line through a and b and clamps the projection to the segment, so beyond an
// end the distance is to that end. A segment of zero length is measured from a.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The count grows with the square root of length over tolerance: length 100 at 0.25 gives 20
// segments, and length 1024 gives 64, the most. The floor on tolerance keeps 0 from dividing.
int segmentsFor(double length, double tolerance) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(length / std::max(tolerance, 1e-3)))), 1, 64);
}
}  // namespace

void Path::include(Point p) {
    _points.push_back(p);
    // A move alone draws nothing: its point counts once a segment starts there.
    if (_verbs.back() == Verb::MoveTo) return;
    if (_startCounted == false) {
        _startCounted = true;
        // _current is still the subpath's start here, as the segment's own method updates it only
        // after include.
        grow(_current);
    }
    grow(p);
}

void Path::grow(Point p) {
    if (!_hasBounds) {
        _hasBounds = true;
        _minX = _maxX = p.x;
        _minY = _maxY = p.y;
    } else {
        _minX = std::min(_minX, p.x);
        _maxX = std::max(_maxX, p.x);
        _minY = std::min(_minY, p.y);
        _maxY = std::max(_maxY, p.y);
    }
}

void Path::ensureStarted() {
    // A segment with no move before it starts at the origin, so the verbs always begin with
    // MoveTo; flattened relies on this when it appends to the last polyline.
    if (!_hasCurrent) moveTo({0, 0});
}

void Path::moveTo(Point p) {
    if (!_verbs.empty() && _verbs.back() == Verb::MoveTo) {
        // Consecutive moves: only the last one starts anything.
        _points.back() = p;
        // The bounds need no repair, as the replaced point was never counted in them.
        _current = _subpathStart = p;
        return;
    }
    _verbs.push_back(Verb::MoveTo);
    include(p);
    _current = _subpathStart = p;
    _startCounted = false;
    _hasCurrent = true;
}

void Path::lineTo(Point p) {
    ensureStarted();
    _verbs.push_back(Verb::LineTo);
    include(p);
    _current = p;
}

void Path::quadTo(Point control, Point end) {
    ensureStarted();
    _verbs.push_back(Verb::QuadTo);
    include(control);
    include(end);
    _current = end;
}

void Path::cubicTo(Point control1, Point control2, Point end) {
    ensureStarted();
    _verbs.push_back(Verb::CubicTo);
    include(control1);
    include(control2);
    include(end);
    _current = end;
}

void Path::close() {
    if (!_hasCurrent) return;
    _verbs.push_back(Verb::Close);
    // Drawing may go on after a close without a move; it then leaves from the subpath's start.
    _current = _subpathStart;
}

void Path::addRect(const Rectangle& r) {
    moveTo({r.left(), r.top()});
    lineTo({r.right(), r.top()});
    lineTo({r.right(), r.bottom()});
    lineTo({r.left(), r.bottom()});
    close();
}

void Path::addRoundRect(const Rectangle& r, double ellipseWidth, double ellipseHeight) {
    // Halves the diameters into radii and limits them to half the sides: on a width of 100, an
    // ellipse width of 300 gives 50 and the straight top edge shrinks to nothing.
    const double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(r.width) / 2);
    const double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(r.height) / 2);
    if (rx <= 0 || ry <= 0) {
        addRect(r);
        return;
    }
    const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    const double kx = rx * kappa, ky = ry * kappa;
    moveTo({l + rx, t});
    lineTo({rr - rx, t});
    cubicTo({rr - rx + kx, t}, {rr, t + ry - ky}, {rr, t + ry});
    lineTo({rr, b - ry});
    cubicTo({rr, b - ry + ky}, {rr - rx + kx, b}, {rr - rx, b});
    lineTo({l + rx, b});
    cubicTo({l + rx - kx, b}, {l, b - ry + ky}, {l, b - ry});
    lineTo({l, t + ry});
    cubicTo({l, t + ry - ky}, {l + rx - kx, t}, {l + rx, t});
    close();
}

void Path::addEllipse(const Rectangle& r) {
    const double rx = r.width / 2, ry = r.height / 2, cx = r.x + rx, cy = r.y + ry;
    const double kx = rx * kappa, ky = ry * kappa;
    moveTo({cx + rx, cy});
    cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    close();
}

Rectangle Path::bounds() const {
    if (!_hasBounds) return {};
    return {_minX, _minY, _maxX - _minX, _maxY - _minY};
}

std::vector<std::vector<Point>> Path::flattened(double tolerance) const {
    std::vector<std::vector<Point>> polylines;
    size_t at = 0;
    Point current;
    for (Verb verb : _verbs) {
        switch (verb) {
        case Verb::MoveTo:
            current = _points[at++];
            polylines.push_back({current});
            break;
        case Verb::LineTo:
            current = _points[at++];
            polylines.back().push_back(current);
            break;
        case Verb::QuadTo: {
            const Point c = _points[at], e = _points[at + 1];
            at += 2;
            const int n = segmentsFor(std::hypot(c.x - current.x, c.y - current.y) + std::hypot(e.x - c.x, e.y - c.y),
                                      tolerance);
            for (int i = 1; i <= n; ++i) {
                const double t = static_cast<double>(i) / n, u = 1 - t;
                polylines.back().push_back({u * u * current.x + 2 * u * t * c.x + t * t * e.x,
                                            u * u * current.y + 2 * u * t * c.y + t * t * e.y});
            }
            current = e;
            break;
        }
        case Verb::CubicTo: {
            const Point c1 = _points[at], c2 = _points[at + 1], e = _points[at + 2];
            at += 3;
            const double length = std::hypot(c1.x - current.x, c1.y - current.y) +
                                  std::hypot(c2.x - c1.x, c2.y - c1.y) + std::hypot(e.x - c2.x, e.y - c2.y);
            const int n = segmentsFor(length, tolerance);
            for (int i = 1; i <= n; ++i) {
                const double t = static_cast<double>(i) / n, u = 1 - t;
                const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                polylines.back().push_back({w0 * current.x + w1 * c1.x + w2 * c2.x + w3 * e.x,
                                            w0 * current.y + w1 * c1.y + w2 * c2.y + w3 * e.y});
            }
            current = e;
            break;
        }
        case Verb::Close:
            if (!polylines.empty() && !polylines.back().empty()) {
                polylines.back().push_back(polylines.back().front());
                current = polylines.back().front();
                // The next segment may follow without a MoveTo, so a new polyline opens at the
                // start point; if nothing comes, the erase at the end drops it.
                polylines.push_back({current});
            }
            break;
        }
    }
    std::erase_if(polylines, [](const std::vector<Point>& line) { return line.size() < 2; });
    return polylines;
}

bool Path::containsEvenOdd(Point p) const {
    if (_points.empty()) return false;
    const Rectangle b = bounds();
    // The bounds enclose the control points too, so this cheap test rejects only points that the
    // outline cannot contain.
    if (p.x < b.left() || p.x > b.right() || p.y < b.top() || p.y > b.bottom()) return false;
    bool inside = false;
    for (const auto& polygon : flattened()) {
        // Each subpath of a fill is closed implicitly.
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point a = polygon[i], b = polygon[j];
            // Casts a ray to the right and flips at each edge crossed. Comparing both ends with
            // the same > counts a vertex once where the outline passes through it, and skips level
            // edges, which would divide by zero. In a square from 0 to 10, the point (5, 5)
            // crosses only the right edge.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

// Measures recorded segments only: unlike in the fill test, an open subpath gets no closing edge.
bool Path::isNearOutline(Point p, double halfWidth) const {
    for (const auto& line : flattened())
        for (size_t i = 1; i < line.size(); ++i)
            if (distanceToSegment(p, line[i - 1], line[i]) <= halfWidth) return true;
    return false;
}

// Replays the verbs on a new path, so its bounds grow from the mapped points; mapping the old
// bounds could give a looser box under rotation. Mapping the control points is enough, as an
// affine transform carries the whole curve with them.
Path Path::transformed(const Matrix& m) const {
    Path result;
    size_t at = 0;
    for (Verb verb : _verbs) {
        switch (verb) {
        case Verb::MoveTo: result.moveTo(m.apply(_points[at++])); break;
        case Verb::LineTo: result.lineTo(m.apply(_points[at++])); break;
        case Verb::QuadTo:
            result.quadTo(m.apply(_points[at]), m.apply(_points[at + 1]));
            at += 2;
            break;
        case Verb::CubicTo:
            result.cubicTo(m.apply(_points[at]), m.apply(_points[at + 1]), m.apply(_points[at + 2]));
            at += 3;
            break;
        case Verb::Close: result.close(); break;
        }
    }
    return result;
}

}  // namespace platform
