#include "platform/views/PointerTracker.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/PointerEvent.hpp"

namespace platform {

PointerTracker::~PointerTracker() { end(); }

void PointerTracker::begin(DisplayObject& node, Callback onMove, Callback onRelease) {
    end();
    DisplayObject* top = &node;
    while (top->parent()) top = top->parent();
    _top = top->weak_from_this();
    _session = std::make_shared<int>(0);
    std::weak_ptr<int> session = _session;
    _moveId = top->addEventListener(PointerEvent::POINTER_MOVE, [session, onMove](const Event& event) {
        if (!session.expired() && onMove) onMove(static_cast<const PointerEvent&>(event).stagePoint());
    });
    _upId = top->addEventListener(PointerEvent::POINTER_UP, [this, session, onRelease](const Event& event) {
        if (session.expired()) return;
        const Point point = static_cast<const PointerEvent&>(event).stagePoint();
        end();
        if (onRelease) onRelease(point);
    });
}

void PointerTracker::end() {
    if (auto top = _top.lock()) {
        top->removeEventListener(PointerEvent::POINTER_MOVE, _moveId);
        top->removeEventListener(PointerEvent::POINTER_UP, _upId);
    }
    _top.reset();
    _session.reset();
    _moveId = _upId = 0;
}

}  // namespace platform
