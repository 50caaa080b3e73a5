#pragma once

namespace platform {
class DisplayObject;
class DisplayRoot;
}  // namespace platform

// A finger on the screen, for runs where nobody is there: it taps or swipes a control where the control
// stands, through the root's pointer input, as a person's touch would come. It touches only what a person
// could: a control on the root, shown (it and every container above it), and the topmost thing under the
// finger at the control's centre, not covered by anything else.
class Finger {
public:
    Finger() = delete;

    static bool canTouch(const platform::DisplayObject& control, platform::DisplayRoot& root);
    // A press and a release at the control's centre; false, touching nothing, when it cannot be touched.
    static bool tap(const platform::DisplayObject& control, platform::DisplayRoot& root);
    // A press at the control's centre, a move by (dx, dy) in the root's space, and the release there.
    static bool swipe(const platform::DisplayObject& control, platform::DisplayRoot& root, double dx, double dy);
};
