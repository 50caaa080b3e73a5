#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/render/Point.hpp"

#include <cstdint>
#include <memory>

namespace platform {

class Stage;

// The top of the display tree shown on a stage, in the stage's reference pixels, and the entry of
// pointer and key input. A window host (or a test) feeds the input here; it redraws once per display
// frame by listening to the stage's ENTER_FRAME with RENDER_PRIORITY, after everything else of the frame.
class DisplayRoot : public Sprite {
public:
    static constexpr int RENDER_PRIORITY = -1000;

    // The root of the stage, made on first use and kept by the stage.
    static std::shared_ptr<DisplayRoot> of(Stage& stage);

    // The topmost node under the point that the pointer can hit, or nullptr.
    DisplayObject* objectUnderPoint(double x, double y);

    // Pointer input in the root's space. Each sends its event to the node under the pointer (or to the
    // root when nothing else is there) and up through its containers; a release on the node that was
    // pressed is followed by a click, unless the press was a drag (PointerEvent::DRAG_THRESHOLD).
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    // A wheel or touchpad scroll at the point: a WheelEvent (deltas in the root's space) from the node
    // under the pointer up through its containers.
    void wheel(double x, double y, double deltaX, double deltaY, bool notched);
    // Key input, sent on the root; false when a listener prevented the key's default action.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0);
    bool keyUp(uint32_t keyCode, uint32_t charCode = 0);

private:
    void send(const std::string& type, double x, double y, DisplayObject* target);
    // Whether the point lies further than a tap may move from where the pointer was pressed.
    bool beyondThePress(double x, double y) const;

    std::weak_ptr<DisplayObject> _pressed;
    DisplayObject* _pressedRaw = nullptr;
    Point _pressPoint;
    bool _dragged = false;
};

}  // namespace platform
