#pragma once

#include "platform/services/LifeCycle.hpp"

namespace platform {

// A life cycle for tests and headless tools: the test plays the phone's notices; exit and
// keep-awake are recorded.
class VirtualLifeCycle final : public LifeCycle {
public:
    void exit() override { ++_exitRequests; }
    void setKeepAwake(bool keepAwake) override { _keepAwake = keepAwake; }

    void activate() { dispatchEvent(Event(ACTIVATE)); }
    void deactivate() { dispatchEvent(Event(DEACTIVATE)); }
    void releaseBackKey() { dispatchEvent(Event(BACK_KEY_UP)); }

    int exitRequests() const { return _exitRequests; }
    bool keepAwake() const { return _keepAwake; }

private:
    int _exitRequests = 0;
    bool _keepAwake = false;
};

}  // namespace platform
