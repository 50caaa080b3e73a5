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
class PointerTracker {
public:
    using Callback = std::function<void(Point stagePoint)>;

    PointerTracker() = default;
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    void begin(DisplayObject& node, Callback onMove, Callback onRelease);
    void end();
    bool tracking() const { return _moveId != 0; }

private:
    std::weak_ptr<DisplayObject> _top;
    // Listeners already snapshotted by a dispatch may run after the tracker is gone: they check this.
    std::shared_ptr<int> _session;
    uint64_t _moveId = 0;
    uint64_t _upId = 0;
};

}  // namespace platform
