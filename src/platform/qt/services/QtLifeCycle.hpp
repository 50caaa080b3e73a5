#pragma once

#include "platform/services/LifeCycle.hpp"

#include <memory>

class QDBusConnection;
class QWindow;

namespace platform {

class QtScreenSaver;

// The life cycle of the Qt application: the background, the back key (the phone's back key, or Escape
// on a desktop), keeping the screen awake, and the exit through the runtime's loop.
//
// The application is in the background while the platform suspends or hides it (a phone), while its
// window is minimised or hidden once shown, or while the session's screen saver is on (a locked
// desktop). A window that merely loses the focus to another stays in the foreground. Each passage
// is told once, on the loop.
//
// A desktop keeps the screen awake through its session's screen saver service on D-Bus, while the
// application is in the foreground; where there is no such service, keeping the screen awake is only
// written to the trace.
class QtLifeCycle final : public LifeCycle {
public:
    // The window is the stage's, and must outlive this; without one only the platform's own word
    // counts. On the session's bus, where an application object exists.
    explicit QtLifeCycle(QWindow* stageWindow = nullptr);
    // On the given bus.
    QtLifeCycle(QWindow* stageWindow, const QDBusConnection& bus);
    ~QtLifeCycle() override;

    void exit() override;
    void setKeepAwake(bool keepAwake) override;

private:
    // The bus may be null: no screen saver then.
    void listen(QWindow* stageWindow, const QDBusConnection* bus);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
