#pragma once

#include "platform/services/LifeCycle.hpp"

#include <memory>

namespace platform {

// The life cycle of the Qt application: its activation state, the back key (the phone's back key,
// or Escape on a desktop), and the exit through the runtime's loop. A desktop keeps no wake lock for
// an application: keeping the screen awake is only traced there.
class QtLifeCycle final : public LifeCycle {
public:
    QtLifeCycle();
    ~QtLifeCycle() override;

    void exit() override;
    void setKeepAwake(bool keepAwake) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
