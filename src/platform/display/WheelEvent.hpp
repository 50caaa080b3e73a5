#pragma once

#include "platform/display/PointerEvent.hpp"

#include <memory>

namespace platform {

// A turn of the mouse wheel or a scroll on a touchpad over the display tree; it bubbles from the node
// under the pointer like the other pointer events, and the first component that scrolls by it stops
// it. The deltas are the distance to scroll the view, in the top's reference pixels: positive down
// and to the right, toward the end of the content.
class WheelEvent : public PointerEvent {
public:
    static inline const std::string MOUSE_WHEEL = "mouseWheel";
    // What one notch of a mouse wheel scrolls.
    static constexpr double NOTCH_PIXELS = 48;

    // notched: from a wheel's whole notches, rather than a touchpad's continuous scroll.
    WheelEvent(Point stagePoint, DisplayObject* hitTarget, double deltaX, double deltaY, bool notched)
        : PointerEvent(MOUSE_WHEEL, stagePoint, hitTarget), _deltaX(deltaX), _deltaY(deltaY), _notched(notched) {}

    double deltaX() const { return _deltaX; }
    double deltaY() const { return _deltaY; }
    bool notched() const { return _notched; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<WheelEvent>(*this); }

private:
    double _deltaX, _deltaY;
    bool _notched;
};

}  // namespace platform
