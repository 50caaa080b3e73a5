/*
 * Walks the display tree for geometry, hit tests, drawing and event bubbling. Transforms are
 * chained as parent.after(child), so a point passes through the child's matrix first. setMask()
 * keeps a count of users on the mask node, and drawing and the pointer search skip a node while
 * that count is above zero. Bounds, hits and drawing each bring the mask into the space they work
 * in before clipping by it.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

#include <cmath>
#include <stdexcept>

namespace platform {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Without this the former mask would go on counting as a mask and stay undrawn.
    if (_mask) --_mask->_maskUsers;
}

void DisplayObject::setRotation(double degrees) {
    if (std::isnan(degrees)) return;
    // Kept within -180..180, as a player reports it.
    double r = std::fmod(degrees, 360.0);
    // fmod() keeps the sign and stays within one turn, so a single correction is enough: 270
    // becomes -90 and -270 becomes 90.
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    _rotation = r;
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isnan(alpha)) return;
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw std::invalid_argument("a display object cannot mask itself");
    // Released before the new mask is counted, so setting the same mask again leaves its count
    // unchanged.
    if (_mask) --_mask->_maskUsers;
    _mask = std::move(mask);
    if (_mask) ++_mask->_maskUsers;
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->_parent) node = node->_parent;
    return *node;
}

Matrix DisplayObject::matrix() const { return Matrix::compose(_scaleX, _scaleY, _rotation, _x, _y); }

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* node = _parent; node; node = node->_parent) m = node->matrix().after(m);
    return m;
}

const std::vector<std::shared_ptr<DisplayObject>>& DisplayObject::childList() const {
    // One shared empty list, since the function returns a reference that must outlive the call.
    static const std::vector<std::shared_ptr<DisplayObject>> none;
    return none;
}

// Passes matrices down rather than finished boxes, so a rotated grandchild is boxed once, in the
// target space. The node's own mask is not applied here; a parent applies the masks of its
// children.
Rectangle DisplayObject::boundsWith(const Matrix& toSpace) const {
    Rectangle result;
    const Rectangle own = contentBounds();
    if (!own.isEmpty()) result = toSpace.apply(own);
    for (const auto& child : childList()) {
        Rectangle shown = child->boundsWith(toSpace.after(child->matrix()));
        // What a mask hides takes no room: a curve scrolled out of its clip must not widen its screen.
        if (child->_mask) shown = shown.intersected(child->_mask->boundsWith(toSpace.after(child->maskToParent())));
        result = result.united(shown);
    }
    return result;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toSpace = concatenatedMatrix();
    // Goes up to the top of the tree and then down into the target by its inverse, so both nodes
    // must share a tree.
    if (targetSpace) toSpace = targetSpace->concatenatedMatrix().inverted().after(toSpace);
    return boundsWith(toSpace);
}

Rectangle DisplayObject::localBounds() const { return boundsWith(Matrix()); }

double DisplayObject::width() const { return boundsWith(matrix()).width; }
double DisplayObject::height() const { return boundsWith(matrix()).height; }

void DisplayObject::setWidth(double width) {
    const double local = localBounds().width;
    // With a local width of 50, asking for 100 gives a scale of 2. A node without content keeps
    // its scale, as no factor could give it a width.
    if (local > 0 && !std::isnan(width)) _scaleX = width / local;
}

void DisplayObject::setHeight(double height) {
    const double local = localBounds().height;
    if (local > 0 && !std::isnan(height)) _scaleY = height / local;
}

void DisplayObject::collectMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const {
    collectContentMaskArea(toSpace, area);
    for (const auto& child : childList()) child->collectMaskArea(toSpace.after(child->matrix()), area);
}

// Needs a mask to be set. A mask with a parent is taken up to the top of the tree and back down
// into this node's parent space.
Matrix DisplayObject::maskToParent() const {
    if (!_mask->_parent) return _mask->matrix();
    const Matrix parentSpace = _parent ? _parent->concatenatedMatrix() : Matrix();
    return parentSpace.inverted().after(_mask->concatenatedMatrix());
}

// Each outline keeps its own matrix, so the point is taken back into the outline's space. A mask
// that yields no outline lets no point through.
bool DisplayObject::hitsMask(Point parentPoint) const {
    if (!_mask) return true;
    std::vector<std::pair<Matrix, Path>> area;
    _mask->collectMaskArea(maskToParent(), area);
    for (const auto& [m, path] : area)
        if (path.containsEvenOdd(m.inverted().apply(parentPoint))) return true;
    return false;
}

bool DisplayObject::hitsShapes(Point local, bool shapeFlag) const {
    if (!shapeFlag) return localBounds().contains(local);
    if (hitTestContent(local)) return true;
    for (const auto& child : childList()) {
        // This node's local space is the child's parent space, which is what hitsMask() expects.
        if (child->isMask() || !child->hitsMask(local)) continue;
        if (child->hitsShapes(child->matrix().inverted().apply(local), true)) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    const Point global{x, y};
    const Point parentPoint = _parent ? _parent->globalToLocal(global) : global;
    if (!hitsMask(parentPoint)) return false;
    return hitsShapes(globalToLocal(global), shapeFlag);
}

DisplayObject* DisplayObject::pointerTarget(Point parentPoint) {
    if (!_visible || isMask() || !hitsMask(parentPoint)) return nullptr;
    const Point local = matrix().inverted().apply(parentPoint);
    const auto& children = childList();
    // Children are listed back to front, so the search runs backwards to find the topmost first.
    // The node itself comes last, because its content lies below them; switching off its mouse
    // does not shield its children.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (DisplayObject* hit = (*it)->pointerTarget(local)) return hit;
    return _mouseEnabled && hitTestContent(local) ? this : nullptr;
}

void DisplayObject::render(Canvas& canvas, const Matrix& parentMatrix, const ColorTransform& parentColor) const {
    if (!_visible || isMask()) return;
    const Matrix world = parentMatrix.after(matrix());
    ColorTransform own = _colorTransform;
    // Alpha scales the offset as well as the multiplier, so that an offset cannot keep a faded
    // node visible.
    own.alphaMultiplier *= _alpha;
    own.alphaOffset *= _alpha;
    ColorTransform color = parentColor.after(own);
    const bool layered = _blendMode == BlendMode::Layer;
    // Returns before anything is pushed on the canvas, so there is nothing to pop.
    if (color.alphaMultiplier <= 0 && color.alphaOffset <= 0) return;

    bool clipped = false;
    if (_mask) {
        // The canvas space differs from the tree's by the transform the drawing started with.
        const Matrix parentConcat = _parent ? _parent->concatenatedMatrix() : Matrix();
        // Undoes the parent's place in the tree and leaves only the starting transform, which then
        // also fits a mask from another branch.
        const Matrix base = parentMatrix.after(parentConcat.inverted());
        const Matrix maskWorld =
            _mask->_parent ? base.after(_mask->concatenatedMatrix()) : parentMatrix.after(_mask->matrix());
        std::vector<std::pair<Matrix, Path>> area;
        _mask->collectMaskArea(maskWorld, area);
        canvas.pushClip(area);
        clipped = true;
    }
    double layerAlpha = 1;
    if (layered) {
        // The alpha is held back and applied once to the finished layer. At 0.5 the children are
        // painted at full strength, so overlapping ones do not show through each other, and the
        // whole is laid down at half.
        layerAlpha = color.alphaMultiplier;
        color.alphaMultiplier = 1;
        canvas.pushLayer();
    }
    if (_blendMode == BlendMode::Erase) canvas.setErasing(true);

    drawContent(canvas, world, color);
    for (const auto& child : childList()) child->render(canvas, world, color);

    if (_blendMode == BlendMode::Erase) canvas.setErasing(false);
    // Undone in reverse order: the layer was pushed inside the clip, so it is laid down while the
    // clip still holds.
    if (layered) canvas.popLayer(layerAlpha);
    if (clipped) canvas.popClip();
}

void DisplayObject::dispatchBubbling(const Event& event) {
    // A listener may take nodes off the tree and drop the last outside reference; these references
    // keep the raw pointers in the path valid. A node not held by a shared pointer adds none.
    std::vector<std::shared_ptr<DisplayObject>> keepAlive;
    std::vector<DisplayObject*> path;
    for (DisplayObject* node = this; node; node = node->_parent) {
        path.push_back(node);
        if (auto owned = node->weak_from_this().lock()) keepAlive.push_back(std::move(owned));
        if (!event.bubbles()) break;
    }
    for (DisplayObject* node : path) {
        node->dispatchEvent(event);
        if (event.isPropagationStopped()) break;
    }
}

}  // namespace platform
