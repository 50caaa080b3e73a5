/*
 * Turns canvas calls into QPainter operations on a stack of layers. Each layer has its own
 * painter, and every drawing call goes to the top one; the bottom layer paints straight into the
 * target image. Transform, clip and composition mode belong to the painter of one layer, so a clip
 * has to be popped on the layer where it was pushed. The destructor folds in layers left open and
 * ends the base painter, after which the target is complete.
 */
#include "platform/qt/display/QtCanvas.hpp"

#include "platform/qt/display/QtFonts.hpp"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <optional>

namespace platform {

namespace {
// Qt computes x' = m11*x + m21*y + dx, so b feeds x into y' and c feeds y into x'.
QTransform toQTransform(const Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

QColor toQColor(uint32_t rgb, double alpha) {
    QColor color(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                 static_cast<int>(rgb & 0xFF));
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Verbs and points are separate lists, and `at` is the next unused point: a move or line takes
// one, a quad two, a cubic three, a close none. With the odd-even rule, a contour inside another
// cuts a hole.
QPainterPath toQPath(const Path& path) {
    QPainterPath result;
    result.setFillRule(Qt::OddEvenFill);
    const auto& points = path.points();
    size_t at = 0;
    for (Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::MoveTo:
            result.moveTo(points[at].x, points[at].y);
            ++at;
            break;
        case Path::Verb::LineTo:
            result.lineTo(points[at].x, points[at].y);
            ++at;
            break;
        case Path::Verb::QuadTo:
            result.quadTo(points[at].x, points[at].y, points[at + 1].x, points[at + 1].y);
            at += 2;
            break;
        case Path::Verb::CubicTo:
            result.cubicTo(points[at].x, points[at].y, points[at + 1].x, points[at + 1].y, points[at + 2].x,
                           points[at + 2].y);
            at += 3;
            break;
        case Path::Verb::Close: result.closeSubpath(); break;
        }
    }
    return result;
}

QBrush toQBrush(const Fill& fill) {
    if (const auto* solid = std::get_if<SolidFill>(&fill)) return QBrush(toQColor(solid->color, solid->alpha));
    const auto& gradient = std::get<GradientFill>(fill);
    constexpr double half = 819.2;
    QGradientStops stops;
    for (const auto& stop : gradient.stops) stops.append({stop.ratio / 255.0, toQColor(stop.color, stop.alpha)});
    QBrush brush;
    if (gradient.type == GradientType::Linear) {
        QLinearGradient linear(-half, 0, half, 0);
        linear.setStops(stops);
        brush = QBrush(linear);
    } else {
        QRadialGradient radial(QPointF(0, 0), half, QPointF(gradient.focalPointRatio * half, 0));
        radial.setStops(stops);
        brush = QBrush(radial);
    }
    brush.setTransform(toQTransform(gradient.matrix));
    return brush;
}

// A path drawn as one rectangle, under a transform without rotation or shear, as a device rectangle.
std::optional<QRectF> asDeviceRect(const Path& path, const Matrix& m) {
    using V = Path::Verb;
    const auto& verbs = path.verbs();
    // With b and c zero, sides along the axes stay along the axes. The five verbs must be a move,
    // three lines and a close, which leaves exactly four points to compare.
    if (m.b != 0 || m.c != 0 || verbs.size() != 5 || verbs[0] != V::MoveTo || verbs[4] != V::Close) return std::nullopt;
    for (int i = 1; i < 4; ++i)
        if (verbs[i] != V::LineTo) return std::nullopt;
    const auto& p = path.points();
    // The corners may run either way round: (0,0) (10,0) (10,5) (0,5) starts with a horizontal
    // side, (0,0) (0,5) (10,5) (10,0) with a vertical one. The comparison is exact, so a slightly
    // slanted side falls back to the path clip.
    const bool horizontalFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool verticalFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!horizontalFirst && !verticalFirst) return std::nullopt;
    // Points 0 and 2 are opposite corners. A negative scale can swap them, which normalized() puts
    // right.
    const Point a = m.apply(p[0]), c = m.apply(p[2]);
    return QRectF(QPointF(a.x, a.y), QPointF(c.x, c.y)).normalized();
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}
}  // namespace

// The painter is declared after the image, so it is destroyed before the image it paints on.
struct QtCanvas::Layer {
    QImage image;
    QPainter painter;

    // A transparent layer the size of `like`.
    explicit Layer(const QImage& like) : image(like.size(), QImage::Format_ARGB32_Premultiplied) {
        image.setDotsPerMeterX(QtFonts::DOTS_PER_METER_72_DPI);
        image.setDotsPerMeterY(QtFonts::DOTS_PER_METER_72_DPI);
        image.fill(Qt::transparent);
        painter.begin(&image);
        prepare(painter);
    }
    // The base layer, painting straight into the target.
    explicit Layer(QImage* target) {
        painter.begin(target);
        prepare(painter);
    }
};

QtCanvas::QtCanvas(QImage& target) : _target(target) {
    // Fonts are sized in points, so the resolution has to be set before the painter begins, or
    // text would come out at another size.
    _target.setDotsPerMeterX(QtFonts::DOTS_PER_METER_72_DPI);
    _target.setDotsPerMeterY(QtFonts::DOTS_PER_METER_72_DPI);
    _layers.push_back(std::make_unique<Layer>(&_target));
}

QtCanvas::~QtCanvas() {
    while (_layers.size() > 1) popLayer(1);
    _layers.front()->painter.end();
}

QPainter& QtCanvas::painter() { return _layers.back()->painter; }

void QtCanvas::setTransform(const Matrix& matrix) { painter().setTransform(toQTransform(matrix)); }

void QtCanvas::fillPath(const Path& path, const Fill& fill) {
    painter().fillPath(toQPath(path), toQBrush(fill));
}

void QtCanvas::strokePath(const Path& path, const LineStyle& style) {
    QPen pen(toQColor(style.color, style.alpha));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QPainter& p = painter();
    // A stroke that would cover less than one device pixel fades to near nothing when antialiased:
    // it is drawn as a one-pixel hairline instead, as a thickness of 0 asks.
    const QTransform& t = p.transform();
    // The square root of the determinant is the mean scale of the transform. At a scale of 0.25 a
    // thickness of 2 gives 0.5 device pixels and becomes a hairline; at a scale of 2 a thickness
    // of 1 gives 2 and stays. The cosmetic pen ignores the transform, so its width of 1 is one
    // device pixel.
    const double deviceScale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    if (style.thickness * deviceScale < 1) {
        pen.setCosmetic(true);
        pen.setWidthF(1);
    } else {
        pen.setWidthF(style.thickness);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(toQPath(path));
    p.setPen(Qt::NoPen);
}

void QtCanvas::drawText(const std::string& text, const Font& font, uint32_t color, double alpha, double x,
                        double baseline) {
    QPainter& p = painter();
    p.setFont(QtFonts::toQFont(font));
    // QPainter draws text in the pen's colour.
    p.setPen(toQColor(color, alpha));
    p.drawText(QPointF(x, baseline), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    p.setPen(Qt::NoPen);
}

// Each pixel is colour-transformed into a temporary image, so the cost grows with the bitmap's
// size, not with the area it covers. The picture goes at the origin, and the current transform
// places it.
void QtCanvas::drawBitmap(const BitmapData& bitmap, const ColorTransform& transform, bool smoothing) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return;
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) row[x] = transform.applyToArgb(bitmap.getPixel32(x, y));
    }
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    p.drawImage(QPointF(0, 0), image);
}

// The save here is undone by popClip, so calls must pair up. The restore also brings back the
// transform, composition mode and other painter state from before the push.
void QtCanvas::pushClip(const std::vector<std::pair<Matrix, Path>>& area) {
    QPainter& p = painter();
    p.save();
    const QTransform current = p.transform();
    // Each piece has its own matrix to device space; the painter's transform would otherwise be
    // applied on top of it.
    p.resetTransform();
    // Inside another clip the new one can only narrow the visible area.
    const Qt::ClipOperation operation = p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
    // Path unions and path clips are costly: one rectangle (a text box, a graph window) clips as a
    // rectangle, one piece of any shape as it is.
    if (area.size() == 1) {
        const auto& [matrix, path] = area.front();
        if (const auto rect = asDeviceRect(path, matrix))
            p.setClipRect(*rect, operation);
        else
            p.setClipPath(toQTransform(matrix).map(toQPath(path)), operation);
    } else {
        QPainterPath clip;
        clip.setFillRule(Qt::WindingFill);
        for (const auto& [matrix, path] : area) clip = clip.united(toQTransform(matrix).map(toQPath(path)));
        p.setClipPath(clip, operation);
    }
    p.setTransform(current);
}

void QtCanvas::popClip() { painter().restore(); }

// The new painter starts with no transform and no clip, so the caller has to set the transform
// again before drawing.
void QtCanvas::pushLayer() { _layers.push_back(std::make_unique<Layer>(_target)); }

// The base layer cannot be popped. The layer leaves the stack first, so that painter() means the
// one beneath, and its own painter ends before the image is read. That image is already in device
// pixels, hence the reset transform. The lower layer's clip and composition mode still apply to
// it.
void QtCanvas::popLayer(double alpha) {
    if (_layers.size() < 2) return;
    auto layer = std::move(_layers.back());
    _layers.pop_back();
    layer->painter.end();
    QPainter& p = painter();
    p.save();
    p.resetTransform();
    p.setOpacity(std::clamp(alpha, 0.0, 1.0));
    p.drawImage(QPointF(0, 0), layer->image);
    p.restore();
}

// While erasing, the source's alpha takes away what is there: an opaque shape clears it, one at
// 0.25 leaves three quarters. It holds for the top layer until changed or restored by popClip.
void QtCanvas::setErasing(bool erasing) {
    painter().setCompositionMode(erasing ? QPainter::CompositionMode_DestinationOut
                                         : QPainter::CompositionMode_SourceOver);
}

}  // namespace platform
