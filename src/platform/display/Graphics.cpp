/*
 * Records drawing commands and compiles each one at once into paths that can be painted, measured
 * and hit-tested. A command passes through append to compile, which extends the open fill, the
 * open stroke, or both, and moves the pen. Changing the line style closes the open stroke, and
 * starting or ending a fill closes both; closed pieces with segments end up in _finished, in
 * drawing order. Readers go through the finished pieces and then the open ones, so they can be
 * called in the middle of a drawing without changing it.
 */
#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool hasSegments(const Path& path) {
    // A path made only of moves draws nothing, yet open paths begin with a move to the pen, so
    // emptiness is judged by the other verbs.
    return std::any_of(path.verbs().begin(), path.verbs().end(), [](Path::Verb v) { return v != Path::Verb::MoveTo; });
}

Rectangle itemBounds(const Graphics::Item& item) {
    Rectangle b = item.path.bounds();
    if (item.stroke) {
        // Strokes thinner than 1 are measured as 1 wide. A flat line from (10, 10) to (30, 10)
        // with thickness 4 gets the bounds x 8, y 8, width 24, height 4.
        const double half = std::max(item.stroke->thickness, 1.0) / 2;
        b = {b.x - half, b.y - half, b.width + 2 * half, b.height + 2 * half};
    }
    return b;
}

bool itemHit(const Graphics::Item& item, Point p) {
    if (item.fill) return item.path.containsEvenOdd(p);
    // Reading the stroke unchecked relies on each item without a fill having a stroke.
    return item.path.isNearOutline(p, std::max(item.stroke->thickness, 1.0) / 2);
}

// A union that also counts lines of no width or height, since a straight stroke has bounds.
Rectangle unite(const Rectangle& a, const Rectangle& b, bool aSet) {
    // Without this, the empty starting rectangle would pull the origin into the bounds of a
    // drawing that lies far from it.
    if (!aSet) return b;
    const double l = std::min(a.left(), b.left()), t = std::min(a.top(), b.top());
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}
}  // namespace

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool pixelHinting) {
    // A thickness that is not a number turns the line off, and is recorded as the same command as
    // lineStyle without arguments.
    if (std::isnan(thickness)) {
        lineStyle();
        return;
    }
    append(LineStyleCommand{LineStyle{std::max(thickness, 0.0), color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0),
                                      pixelHinting}});
}

void Graphics::lineStyle() { append(LineStyleCommand{std::nullopt}); }

void Graphics::beginFill(uint32_t color, double alpha) {
    append(BeginFill{SolidFill{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)}});
}

void Graphics::beginGradientFill(GradientType type, const std::vector<uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, double focalPointRatio) {
    GradientFill gradient{type, {}, matrix, std::clamp(focalPointRatio, -1.0, 1.0)};
    const size_t count = std::min({colors.size(), alphas.size(), ratios.size()});
    for (size_t i = 0; i < count; ++i)
        gradient.stops.push_back(
            {colors[i] & 0xFFFFFF, std::clamp(alphas[i], 0.0, 1.0), std::clamp(ratios[i], 0.0, 255.0)});
    append(BeginFill{gradient});
}

void Graphics::endFill() { append(EndFill{}); }
void Graphics::moveTo(double x, double y) { append(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { append(LineTo{x, y}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { append(CurveTo{cx, cy, ax, ay}); }
void Graphics::fillRect(double x, double y, double width, double height, uint32_t color, double alpha) {
    // Being three ordinary commands, this also ends a fill that was open before, leaves the pen at
    // (x, y), and strokes the rectangle if a line style is set.
    beginFill(color, alpha);
    drawRect(x, y, width, height);
    endFill();
}

void Graphics::drawRect(double x, double y, double w, double h) { append(DrawRect{x, y, w, h}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    append(DrawRoundRect{x, y, w, h, ellipseWidth, ellipseHeight.value_or(ellipseWidth)});
}
void Graphics::drawCircle(double x, double y, double radius) { append(DrawCircle{x, y, radius}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { append(DrawEllipse{x, y, w, h}); }

// Resets the line style and the pen position too, not only the recorded commands.
void Graphics::clear() { *this = Graphics(); }

void Graphics::append(Command command) {
    // Must come before the push, which moves the command's contents away.
    compile(command);
    _commands.push_back(std::move(command));
}

void Graphics::emit(Item item) {
    if (!hasSegments(item.path)) return;
    // Whether bounds exist yet is read from _finished, so this has to run before the item is
    // added.
    _finishedBounds = unite(_finishedBounds, itemBounds(item), !_finished.empty());
    _finished.push_back(std::move(item));
}

// Closes the stroke drawn so far under the current style. During a fill it is set aside in
// _fillStrokes, since the fill's outline may still grow and has to lie below it.
void Graphics::flushStroke() {
    if (_lineStyle && hasSegments(_openStroke.path)) {
        Item stroke{std::move(_openStroke.path), std::nullopt, _lineStyle};
        if (_openFill)
            _fillStrokes.push_back(std::move(stroke));
        else
            emit(std::move(stroke));
    }
    // Done even when nothing was stroked: moves made without a line style shift only the pen, and
    // the next stroke has to start there.
    _openStroke = Item{Path(), std::nullopt, _lineStyle};
    _openStroke.path.moveTo({_penX, _penY});
}

void Graphics::finishFill() {
    // The stroke is flushed while the fill is still open, so that it joins _fillStrokes. Resetting
    // the fill first would emit the stroke ahead of the fill and so beneath it.
    flushStroke();
    if (_openFill) {
        emit(std::move(*_openFill));
        _openFill.reset();
    }
    for (auto& stroke : _fillStrokes) emit(std::move(stroke));
    _fillStrokes.clear();
}

void Graphics::addFigure(const std::function<void(Path&)>& figure, double penX, double penY) {
    if (_openFill) figure(_openFill->path);
    if (_lineStyle) figure(_openStroke.path);
    _penX = penX;
    _penY = penY;
    // Begins a new subpath at the pen, so that a following line starts there and not wherever the
    // figure's outline ended.
    if (_lineStyle) _openStroke.path.moveTo({_penX, _penY});
}

void Graphics::compile(const Command& command) {
    std::visit(
        [this](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, LineStyleCommand>) {
                // Segments drawn so far belong to the old style, so they are closed before it
                // changes. The flush stamps the fresh stroke with the old style, which is why the
                // stroke is set again below.
                flushStroke();
                _lineStyle = c.style;
                _openStroke.stroke = c.style;
            } else if constexpr (std::is_same_v<C, BeginFill>) {
                finishFill();
                _openFill = Item{Path(), c.fill, std::nullopt};
                // The outline starts at the current pen position, so a lineTo right after
                // beginFill needs no moveTo.
                _openFill->path.moveTo({_penX, _penY});
            } else if constexpr (std::is_same_v<C, EndFill>) {
                finishFill();
            } else if constexpr (std::is_same_v<C, MoveTo>) {
                _penX = c.x;
                _penY = c.y;
                if (_openFill) _openFill->path.moveTo({c.x, c.y});
                if (_lineStyle) _openStroke.path.moveTo({c.x, c.y});
            } else if constexpr (std::is_same_v<C, LineTo>) {
                _penX = c.x;
                _penY = c.y;
                if (_openFill) _openFill->path.lineTo({c.x, c.y});
                if (_lineStyle) _openStroke.path.lineTo({c.x, c.y});
            } else if constexpr (std::is_same_v<C, CurveTo>) {
                _penX = c.anchorX;
                _penY = c.anchorY;
                if (_openFill) _openFill->path.quadTo({c.controlX, c.controlY}, {c.anchorX, c.anchorY});
                if (_lineStyle) _openStroke.path.quadTo({c.controlX, c.controlY}, {c.anchorX, c.anchorY});
            } else if constexpr (std::is_same_v<C, DrawRect>) {
                addFigure([&](Path& p) { p.addRect({c.x, c.y, c.width, c.height}); }, c.x, c.y);
            } else if constexpr (std::is_same_v<C, DrawRoundRect>) {
                addFigure(
                    [&](Path& p) {
                        p.addRoundRect({c.x, c.y, c.width, c.height}, c.ellipseWidth, c.ellipseHeight);
                    },
                    c.x, c.y);
            } else if constexpr (std::is_same_v<C, DrawCircle>) {
                // A circle at (50, 50) with radius 10 fills the box from (40, 40) to (60, 60) and
                // leaves the pen at its rightmost point, (60, 50).
                addFigure([&](Path& p) { p.addEllipse({c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius}); },
                          c.x + c.radius, c.y);
            } else if constexpr (std::is_same_v<C, DrawEllipse>) {
                addFigure(
                    [&](Path& p) {
                        p.addEllipse({c.x, c.y, c.width, c.height});
                    },
                    c.x + c.width, c.y + c.height / 2);
            }
        },
        command);
}

// Follows the order in which finishFill would emit the open pieces, so ending a fill does not
// change the stacking.
void Graphics::forEachItem(const std::function<void(const Item&)>& visit) const {
    for (const auto& item : _finished) visit(item);
    if (_openFill && hasSegments(_openFill->path)) visit(*_openFill);
    for (const auto& item : _fillStrokes) visit(item);
    if (_lineStyle && hasSegments(_openStroke.path)) visit(_openStroke);
}

Rectangle Graphics::bounds() const {
    // Finished pieces are covered by the running union, so only the open ones are measured on each
    // call.
    Rectangle result = _finishedBounds;
    bool set = !_finished.empty();
    auto add = [&](const Item& item) {
        if (!hasSegments(item.path)) return;
        result = unite(result, itemBounds(item), set);
        set = true;
    };
    if (_openFill) add(*_openFill);
    for (const auto& item : _fillStrokes) add(item);
    if (_lineStyle && hasSegments(_openStroke.path)) {
        Rectangle b = _openStroke.path.bounds();
        const double half = std::max(_lineStyle->thickness, 1.0) / 2;
        result = unite(result, {b.x - half, b.y - half, b.width + 2 * half, b.height + 2 * half}, set);
    }
    return result;
}

bool Graphics::hitTest(double x, double y) const {
    bool hit = false;
    // The visit cannot stop early, but once something is hit the remaining path tests are skipped.
    forEachItem([&](const Item& item) { hit = hit || itemHit(item, {x, y}); });
    return hit;
}

}  // namespace platform

namespace platform {

namespace {
Fill transformedFill(const Fill& fill, const ColorTransform& color) {
    // The fill is returned by value in each case, so the recorded colours stay untouched and the
    // same drawing can be painted under different transforms.
    if (color.isIdentity()) return fill;
    if (const auto* solid = std::get_if<SolidFill>(&fill))
        return SolidFill{color.applyToRgb(solid->color), color.applyToAlpha(solid->alpha)};
    GradientFill gradient = std::get<GradientFill>(fill);
    for (auto& stop : gradient.stops) {
        stop.color = color.applyToRgb(stop.color);
        stop.alpha = color.applyToAlpha(stop.alpha);
    }
    return gradient;
}
}  // namespace

void Graphics::paint(Canvas& canvas, const Matrix& world, const ColorTransform& color) const {
    if (_commands.empty()) return;
    // Set once for all pieces: the paths stay in the shape's own coordinates and the canvas maps
    // them.
    canvas.setTransform(world);
    forEachItem([&](const Item& item) {
        if (item.fill) {
            canvas.fillPath(item.path, transformedFill(*item.fill, color));
        } else {
            // Copied because the item is read-only here and its style must survive for the next
            // paint.
            LineStyle style = *item.stroke;
            style.color = color.applyToRgb(style.color);
            style.alpha = color.applyToAlpha(style.alpha);
            canvas.strokePath(item.path, style);
        }
    });
}

void Graphics::addFillArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const {
    forEachItem([&](const Item& item) {
        // Each outline is paired with its own copy of the matrix, so areas from several shapes can
        // share one list. Strokes add nothing to it.
        if (item.fill) area.emplace_back(toSpace, item.path);
    });
}

}  // namespace platform
