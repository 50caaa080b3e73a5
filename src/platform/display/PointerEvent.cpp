/*
 * Carries a pointer position and the node it hit as a bubbling event, converting the position to a
 * node's own space on request.
 */
#include "platform/display/PointerEvent.hpp"

#include "platform/display/DisplayObject.hpp"

namespace platform {

PointerEvent::PointerEvent(std::string type, Point stagePoint, DisplayObject* hitTarget)
    : Event(std::move(type), true, false), _stagePoint(stagePoint), _hitTarget(hitTarget) {}

// Computed on each call, so it follows the node's placement at that moment, not at dispatch.
Point PointerEvent::localPoint(const DisplayObject& node) const { return node.globalToLocal(_stagePoint); }

std::unique_ptr<Event> PointerEvent::clone() const { return std::make_unique<PointerEvent>(*this); }

std::string PointerEvent::toString() const {
    return "[PointerEvent type=\"" + type() + "\" stageX=" + std::to_string(stageX()) +
           " stageY=" + std::to_string(stageY()) + "]";
}

}  // namespace platform
