#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/ColorTransform.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/render/Rectangle.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class DisplayObjectContainer;

// A node of the display tree. Nodes are held by shared pointers: a container owns its children, and a
// widget may keep a piece it takes on and off the display. The parent is a plain back-pointer.
//
// Geometry: the node's matrix is scale, then rotation (degrees), then translation by (x, y). Bounds
// count every child, visible or not and whatever its alpha; width and height are the bounds in the
// parent's space. A node used as another's mask is not drawn and is not hit by the pointer; the mask
// is taken in its own parent's space, or, if it has none, in the masked node's parent's space.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void moveTo(double x, double y) {
        _x = x;
        _y = y;
    }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double s) { _scaleX = s; }
    void setScaleY(double s) { _scaleY = s; }
    void setScale(double s) { _scaleX = _scaleY = s; }
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    // nullptr removes the mask. A node cannot mask itself.
    void setMask(std::shared_ptr<DisplayObject> mask);

    // Whether the pointer can hit this node itself (its children are governed by their container).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    DisplayObjectContainer* parent() const { return _parent; }
    // The top of the tree this node belongs to (itself when it has no parent).
    const DisplayObject& root() const;

    Matrix matrix() const;
    // From this node's space to the top of its tree.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Bounds of the node and its children, in the space of targetSpace (nullptr: the top of the tree).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // In the node's own space.
    Rectangle localBounds() const;
    virtual double width() const;
    virtual double height() const;
    // Scales the node so that its width (height) in the parent's space becomes the value.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Whether the point, in the space of the top of the tree, hits the node: its drawn shapes (or only
    // its bounds when shapeFlag is false), respecting masks and ignoring visibility and alpha.
    bool hitTestPoint(double x, double y, bool shapeFlag = true) const;

    // Draws the node and its children; parentMatrix and parentColor are those of the parent.
    void render(Canvas& canvas, const Matrix& parentMatrix = Matrix(),
                const ColorTransform& parentColor = ColorTransform()) const;

    // Sends the event to this node, then, if it bubbles, to each ancestor in turn; the path is fixed
    // before the first listener runs.
    void dispatchBubbling(const Event& event);

    // The union of the filled outlines of the node's drawing and its children's, with transforms from
    // `toSpace`; used to clip by this node as a mask.
    void collectMaskArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const;
    bool isMask() const { return _maskUsers > 0; }

protected:
    // The node's own drawing, without children: its bounds in its space, its hit test, its painting.
    virtual Rectangle contentBounds() const { return {}; }
    virtual bool hitTestContent(Point) const { return false; }
    virtual void drawContent(Canvas&, const Matrix&, const ColorTransform&) const {}
    virtual void collectContentMaskArea(const Matrix&, std::vector<std::pair<Matrix, Path>>&) const {}
    // The children in back-to-front order; none for a leaf.
    virtual const std::vector<std::shared_ptr<DisplayObject>>& childList() const;

    // The node the pointer hits at a point in this node's parent space, or nullptr.
    friend class DisplayObjectContainer;
    friend class DisplayRoot;
    virtual DisplayObject* pointerTarget(Point parentPoint);
    bool hitsMask(Point parentPoint) const;

    void setParent(DisplayObjectContainer* parent) { _parent = parent; }

private:
    Rectangle boundsWith(const Matrix& toSpace) const;
    // The mask's transform into this node's parent space.
    Matrix maskToParent() const;
    bool hitsShapes(Point local, bool shapeFlag) const;

    std::string _name;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    ColorTransform _colorTransform;
    BlendMode _blendMode = BlendMode::Normal;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUsers = 0;
    DisplayObjectContainer* _parent = nullptr;
};

}  // namespace platform
