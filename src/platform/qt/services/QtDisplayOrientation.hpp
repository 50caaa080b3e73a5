#pragma once

#include "platform/services/DisplayOrientation.hpp"

#include <memory>

class QWindow;

namespace platform {

class Stage;

// The display orientation of the Qt runtime. The device's orientation is the screen's own where the
// platform reports one, that is where the screen stands upright in portrait as a phone's does (a Linux
// phone turning its screen); elsewhere it is the shape of the application's window: wider than tall is
// turned sideways (ROTATED_LEFT), anything else upright (DEFAULT). While automatic rotation is on, a
// turn first gives the stage the shape of the new orientation (its long side across when sideways), so
// that the application lays itself out anew, then is told. Turns are told on the loop; the shape the
// window has at the start, and every turn while rotation is off, count when rotation comes on.
class QtDisplayOrientation final : public DisplayOrientation {
public:
    // Both must outlive this.
    QtDisplayOrientation(Stage& stage, QWindow& window);
    ~QtDisplayOrientation() override;

protected:
    void displayTurned(const std::string& orientation) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
