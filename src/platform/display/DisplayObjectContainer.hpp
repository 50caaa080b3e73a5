#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>
#include <vector>

namespace platform {

// A node with an ordered list of children, back to front. Adding a child that has a parent moves it
// here; adding a node to itself or to one of its own descendants is refused (std::invalid_argument),
// and so is an index out of range (std::out_of_range).
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insert(child, _children.size() - (isChild(child.get()) ? 1 : 0));
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, size_t index) {
        insert(child, index);
        return child;
    }
    // Gives the removed child; refuses a node that is not a child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(size_t index);
    void removeChildren();

    size_t numChildren() const { return _children.size(); }
    const std::shared_ptr<DisplayObject>& getChildAt(size_t index) const;
    // The first child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    size_t getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, size_t index);
    // Whether the node is this container or lies anywhere below it.
    bool contains(const DisplayObject* node) const;
    bool isChild(const DisplayObject* node) const { return node && node->parent() == this; }

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Whether the pointer can reach the children; when not, a hit on a child is a hit on this node.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

protected:
    const std::vector<std::shared_ptr<DisplayObject>>& childList() const override { return _children; }
    DisplayObject* pointerTarget(Point parentPoint) override;

private:
    void insert(const std::shared_ptr<DisplayObject>& child, size_t index);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace platform
