#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/render/Point.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Follows the pointer from a press on a control until its release, wherever the pointer goes: it
// listens on the top of the control's display tree, where every pointer event ends its bubbling.
// Points are in the space of the top of the tree. Ending (or destroying) the tracker removes its
// listeners; a release ends it before the release callback runs.
//
// One press is followed by every control it bubbled through (a button, the scroller around it, the
// paged list around that). The first one whose move means something of its own (the scroller that
// scrolls, the list that turns a page, the switch whose thumb slides) claims the press: every other
// tracker of the press is cancelled at once, its cancel callback runs and its release never comes. So a
// drag that scrolls the content is no tap on the control it started on, and a thumb that slides keeps
// its containers still.
class PointerTracker {
public:
    using Callback = std::function<void(Point stagePoint)>;
    using CancelCallback = std::function<void()>;

    enum class Axis { Horizontal, Vertical };
    // What a press on a control that drags along one axis has become.
    enum class Gesture { Tap, Drag, Across };
    // Who else follows the press once the control drags: none, or the controls inside it too.
    enum class Claim { Everything, FromContainers };

    PointerTracker() = default;
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    void begin(DisplayObject& node, Callback onMove, Callback onRelease, CancelCallback onCancel = nullptr);
    void end();
    bool tracking() const { return _moveId != 0; }

    // Follows what the press becomes, from the press point and the pointer now (both in the control's
    // space): a Tap while the pointer keeps within PointerEvent::DRAG_THRESHOLD of the press point; a
    // Drag from the first move further along the axis, when the control takes the press (claim, or
    // claimFromContainers); Across while it has gone further across the axis only, which is no tap (a
    // control gives the press up, a scroller waits for a move along). A Drag stays one; what the press
    // became stays readable after the release, until the next begin.
    Gesture follow(Point pressPoint, Point now, Axis axis, Claim claim = Claim::Everything);
    Gesture gesture() const { return _gesture; }

private:
    // Takes the press for this tracker's control alone: every other tracker following it is cancelled,
    // the controls inside the control too (the content that a scroller moves).
    void claim();
    // Takes the press from the controls around this tracker's control (and any other), while the ones
    // inside it (a slider's own thumb) go on following it.
    void claimFromContainers();
    void claimExcept(const DisplayObject* keptInside);
    void cancel();

    std::weak_ptr<DisplayObject> _node;
    std::weak_ptr<DisplayObject> _top;
    // Listeners already snapshotted by a dispatch may run after the tracker is gone: they check this.
    std::shared_ptr<int> _session;
    uint64_t _moveId = 0;
    uint64_t _upId = 0;
    CancelCallback _onCancel;
    Gesture _gesture = Gesture::Tap;
};

}  // namespace platform
