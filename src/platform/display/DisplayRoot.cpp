/*
 * Turns raw pointer, wheel and key input into events on the display tree. Pointer and wheel calls
 * look up the node under the point afresh each time and fall back to the root when there is none;
 * key calls go straight to the root. A press records its node and position, moves may mark it as a
 * drag, and the release compares against that record to decide on a click, then forgets the node.
 */
#include "platform/display/DisplayRoot.hpp"

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/runtime/Stage.hpp"

#include <cmath>

namespace platform {

std::shared_ptr<DisplayRoot> DisplayRoot::of(Stage& stage) {
    if (auto existing = stage.displayRoot()) return existing;
    auto root = std::make_shared<DisplayRoot>();
    root->setName("root");
    stage.setDisplayRoot(root);
    return root;
}

DisplayObject* DisplayRoot::objectUnderPoint(double x, double y) {
    // pointerTarget expects a point in the parent's space; a root without a parent takes the
    // coordinates unchanged.
    return pointerTarget(parent() ? parent()->globalToLocal({x, y}) : Point{x, y});
}

void DisplayRoot::send(const std::string& type, double x, double y, DisplayObject* target) {
    DisplayObject* node = target ? target : this;
    node->dispatchBubbling(PointerEvent(type, {x, y}, node));
}

void DisplayRoot::pointerDown(double x, double y) {
    DisplayObject* target = objectUnderPoint(x, y);
    _pressed = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    _pressedRaw = target;
    _pressPoint = {x, y};
    _dragged = false;
    send(PointerEvent::POINTER_DOWN, x, y, target);
}

bool DisplayRoot::beyondThePress(double x, double y) const {
    // The limit itself still counts as a tap: with a threshold of 5, a press at (10, 10) may reach
    // (15, 15), but (16, 10) is beyond it.
    return std::abs(x - _pressPoint.x) > PointerEvent::DRAG_THRESHOLD ||
           std::abs(y - _pressPoint.y) > PointerEvent::DRAG_THRESHOLD;
}

void DisplayRoot::pointerMove(double x, double y) {
    // Once set, the flag stays until the next press, so dragging away and coming back to the start
    // gives no click.
    if (beyondThePress(x, y)) _dragged = true;
    send(PointerEvent::POINTER_MOVE, x, y, objectUnderPoint(x, y));
}

void DisplayRoot::pointerUp(double x, double y) {
    DisplayObject* target = objectUnderPoint(x, y);
    // A node destroyed since the press locks to null and cannot match, even if a new node now has
    // its address.
    auto pressed = _pressed.lock();
    const bool sameNode = target && pressed.get() == target && _pressedRaw == target;
    const bool tapped = sameNode && !_dragged && !beyondThePress(x, y);
    _pressed.reset();
    _pressedRaw = nullptr;
    // Kept alive across the release, whose listeners may take it off the display.
    auto keep = target ? target->weak_from_this().lock() : nullptr;
    send(PointerEvent::POINTER_UP, x, y, target);
    // Asked again after the release event, because its listeners may have removed the node from
    // this tree.
    if (tapped && target->parent() && contains(target)) send(PointerEvent::CLICK, x, y, target);
}

void DisplayRoot::wheel(double x, double y, double deltaX, double deltaY, bool notched) {
    DisplayObject* target = objectUnderPoint(x, y);
    DisplayObject* node = target ? target : this;
    node->dispatchBubbling(WheelEvent({x, y}, node, deltaX, deltaY, notched));
}

bool DisplayRoot::keyDown(uint32_t keyCode, uint32_t charCode) {
    return dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode));
}

bool DisplayRoot::keyUp(uint32_t keyCode, uint32_t charCode) {
    return dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode));
}

}  // namespace platform
