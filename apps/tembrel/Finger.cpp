/*
 * Turns a control into a point on the root and sends pointer events there, once canTouch has
 * confirmed that they would land on it. tap and swipe share one path, a tap being a swipe of no
 * distance.
 */
#include "Finger.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayRoot.hpp"

namespace {

// Bounds of x 10, y 20, width 100 and height 40 give the point (60, 40), in the root's space.
platform::Point centreOf(const platform::DisplayObject& control, platform::DisplayRoot& root) {
    const platform::Rectangle bounds = control.getBounds(&root);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Climbs from the object hit, so touching a label inside a button counts as touching the button.
// Null, when nothing is hit, gives false.
bool isWithin(const platform::DisplayObject* node, const platform::DisplayObject& control) {
    for (; node; node = node->parent())
        if (node == &control) return true;
    return false;
}

}  // namespace

bool Finger::canTouch(const platform::DisplayObject& control, platform::DisplayRoot& root) {
    if (&control.root() != &root) return false;
    for (const platform::DisplayObject* node = &control; node; node = node->parent())
        if (!node->visible()) return false;
    const platform::Point centre = centreOf(control, root);
    return isWithin(root.objectUnderPoint(centre.x, centre.y), control);
}

bool Finger::tap(const platform::DisplayObject& control, platform::DisplayRoot& root) {
    return swipe(control, root, 0, 0);
}

bool Finger::swipe(const platform::DisplayObject& control, platform::DisplayRoot& root, double dx, double dy) {
    if (!canTouch(control, root)) return false;
    // Taken once, before the press: if the press moves the control, the release still comes at the
    // point planned.
    const platform::Point from = centreOf(control, root);
    root.pointerDown(from.x, from.y);
    if (dx != 0 || dy != 0) root.pointerMove(from.x + dx, from.y + dy);
    root.pointerUp(from.x + dx, from.y + dy);
    return true;
}
