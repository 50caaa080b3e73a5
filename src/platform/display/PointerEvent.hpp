#pragma once

#include "platform/events/Event.hpp"
#include "platform/render/Point.hpp"

namespace platform {

class DisplayObject;

// A pointer (mouse or touch) event on the display tree; it bubbles from the node under the pointer
// up through its containers. Coordinates are in the space of the top of the tree.
class PointerEvent : public Event {
public:
    static inline const std::string POINTER_DOWN = "mouseDown";
    static inline const std::string POINTER_UP = "mouseUp";
    static inline const std::string POINTER_MOVE = "mouseMove";
    static inline const std::string CLICK = "click";
    // A press that moves further than this from where it began, along either axis (in the top's
    // reference pixels), is a drag, not a tap.
    static constexpr double DRAG_THRESHOLD = 5;

    PointerEvent(std::string type, Point stagePoint, DisplayObject* hitTarget);

    Point stagePoint() const { return _stagePoint; }
    double stageX() const { return _stagePoint.x; }
    double stageY() const { return _stagePoint.y; }
    // The node under the pointer, where the delivery started.
    DisplayObject* hitTarget() const { return _hitTarget; }
    // The pointer in the space of a node (such as the current target).
    Point localPoint(const DisplayObject& node) const;

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    Point _stagePoint;
    DisplayObject* _hitTarget;
};

}  // namespace platform
