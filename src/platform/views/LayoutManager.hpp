#pragma once

#include <memory>
#include <vector>

namespace platform {

class UIComponent;

// Runs the deferred validation of components: every component whose properties are invalid commits
// them (parents first), then every component whose size is invalid is measured (children first, so that
// a parent measures from measured children), then every component whose display list is invalid is laid
// out (parents first, so that a child is laid out in the size its parent gave it). A change that
// invalidates a component again during a pass is handled by a further round. Components that ended
// their first validation then send CREATION_COMPLETE, children first.
//
// A validation is posted on the current runtime at the first invalidation; without a runtime, it waits
// for validateNow().
class LayoutManager {
public:
    LayoutManager() = delete;

    static void invalidate(UIComponent& component);
    static void validateNow();
    // Called by a component that goes away.
    static void forget(const UIComponent& component);

private:
    static void schedule();
};

}  // namespace platform
