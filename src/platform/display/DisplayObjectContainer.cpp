/*
 * Keeps an ordered list of shared children in step with each child's parent pointer: insertion and
 * removal change both, while reordering touches the list alone. New children go through insert,
 * which hands a node that is already here to setChildIndex and takes any other out of its old
 * parent first. removeChild and setChildIndex find their node by address through getChildIndex, so
 * a node that is not in the list ends in its exception.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // A shared pointer held elsewhere can keep a child alive longer than this container, so its
    // parent pointer must not be left dangling.
    for (auto& child : _children) child->setParent(nullptr);
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, size_t index) {
    if (!child) throw std::invalid_argument("a child cannot be null");
    // contains walks up from this container through its parents, so the test also catches the
    // child being this very node. A cycle would make such parent walks endless.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::invalid_argument("a display object cannot be added to itself or to one of its descendants");
    if (child->parent() == this) {
        setChildIndex(*child, index);
        return;
    }
    // Checked before the old parent lets go, so a refused index leaves both containers as they
    // were. An index equal to the size is valid here and appends.
    if (index > _children.size()) throw std::out_of_range("child index out of range");
    if (child->parent()) child->parent()->removeChild(*child);
    child->setParent(this);
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child) {
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(size_t index) {
    if (index >= _children.size()) throw std::out_of_range("child index out of range");
    auto child = _children[index];
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->setParent(nullptr);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    auto removed = std::move(_children);
    _children.clear();
    for (auto& child : removed) child->setParent(nullptr);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(size_t index) const {
    if (index >= _children.size()) throw std::out_of_range("child index out of range");
    return _children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children)
        if (child->name() == name) return child;
    return nullptr;
}

size_t DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == &child) return i;
    throw std::invalid_argument("the display object is not a child of this container");
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, size_t index) {
    const size_t from = getChildIndex(child);
    if (index >= _children.size()) throw std::out_of_range("child index out of range");
    // The index is the position in the finished list: moving A to 2 in [A, B, C] first leaves [B,
    // C], then gives [B, C, A]. An index equal to the size is therefore refused, unlike in insert.
    auto moved = _children[from];
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(from));
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (; node; node = node->parent())
        if (node == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::pointerTarget(Point parentPoint) {
    DisplayObject* hit = DisplayObject::pointerTarget(parentPoint);
    if (hit && hit != this && !_mouseChildren) return this;
    return hit;
}

}  // namespace platform
