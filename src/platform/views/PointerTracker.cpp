/*
 * Follows a press through move and release listeners on the top of the display tree, and lets one
 * tracker take the press from the others. begin adds the tracker to a list shared by all trackers;
 * follow classifies the movement and, on the first drag, claims the press, which cancels other
 * trackers under the same top. Release, cancelling and destruction all go through end, which drops
 * the session token, so a listener that still runs afterwards does nothing.
 */
#include "platform/views/PointerTracker.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/PointerEvent.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// The trackers following a press now, in the order they began; one pointer, so one press per tree.
std::vector<PointerTracker*>& following() {
    static std::vector<PointerTracker*> trackers;
    return trackers;
}

bool isWithin(const DisplayObject* node, const DisplayObject& container) {
    for (; node; node = node->parent())
        if (node == &container) return true;
    return false;
}
}  // namespace

PointerTracker::~PointerTracker() { end(); }

void PointerTracker::begin(DisplayObject& node, Callback onMove, Callback onRelease, CancelCallback onCancel) {
    end();
    DisplayObject* top = &node;
    while (top->parent()) top = top->parent();
    _node = node.weak_from_this();
    _top = top->weak_from_this();
    _onCancel = std::move(onCancel);
    _gesture = Gesture::Tap;
    _session = std::make_shared<int>(0);
    std::weak_ptr<int> session = _session;
    _moveId = top->addEventListener(PointerEvent::POINTER_MOVE, [session, onMove](const Event& event) {
        if (!session.expired() && onMove) onMove(static_cast<const PointerEvent&>(event).stagePoint());
    });
    _upId = top->addEventListener(PointerEvent::POINTER_UP, [this, session, onRelease](const Event& event) {
        if (session.expired()) return;
        const Point point = static_cast<const PointerEvent&>(event).stagePoint();
        // Ending comes before the callback, so a callback that begins a new press does not have it
        // undone here.
        end();
        if (onRelease) onRelease(point);
    });
    following().push_back(this);
}

void PointerTracker::end() {
    if (auto top = _top.lock()) {
        top->removeEventListener(PointerEvent::POINTER_MOVE, _moveId);
        top->removeEventListener(PointerEvent::POINTER_UP, _upId);
    }
    std::erase(following(), this);
    _node.reset();
    _top.reset();
    _session.reset();
    _onCancel = nullptr;
    _moveId = _upId = 0;
}

PointerTracker::Gesture PointerTracker::follow(Point pressPoint, Point now, Axis axis, Claim claimed) {
    if (_gesture == Gesture::Drag) return _gesture;
    const bool horizontal = axis == Axis::Horizontal;
    const double along = horizontal ? now.x - pressPoint.x : now.y - pressPoint.y;
    const double across = horizontal ? now.y - pressPoint.y : now.x - pressPoint.x;
    // On the vertical axis, a pointer 2 across and DRAG_THRESHOLD + 1 along from the press is a
    // Drag, while a move of exactly the threshold is still a Tap. Along is tested first, so a
    // diagonal move past both limits drags. Across can become Drag later but does not fall back to
    // Tap.
    if (std::abs(along) > PointerEvent::DRAG_THRESHOLD) {
        _gesture = Gesture::Drag;
        claimed == Claim::FromContainers ? claimFromContainers() : claim();
    } else if (std::abs(across) > PointerEvent::DRAG_THRESHOLD) {
        _gesture = Gesture::Across;
    }
    return _gesture;
}

void PointerTracker::claim() { claimExcept(nullptr); }

void PointerTracker::claimFromContainers() {
    auto node = _node.lock();
    claimExcept(node.get());
}

void PointerTracker::claimExcept(const DisplayObject* keptInside) {
    if (!tracking()) return;
    const auto top = _top.lock();
    // Cancelling runs other controls' code, which may end or begin trackers: the list is copied, and
    // each one is checked to be still following before it is cancelled.
    const std::vector<PointerTracker*> others = following();
    for (PointerTracker* other : others) {
        if (other == this || std::find(following().begin(), following().end(), other) == following().end()) continue;
        if (other->_top.lock() != top) continue;
        // A tracker whose node is gone counts as outside the kept control and is cancelled too.
        if (keptInside && isWithin(other->_node.lock().get(), *keptInside)) continue;
        other->cancel();
    }
}

void PointerTracker::cancel() {
    // Moved out first because end clears _onCancel; the callback runs last, when this tracker has
    // already left the shared list.
    CancelCallback onCancel = std::move(_onCancel);
    end();
    if (onCancel) onCancel();
}

}  // namespace platform
