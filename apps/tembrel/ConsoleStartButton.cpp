#include "ConsoleStartButton.hpp"

#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "platform/display/DisplayRoot.hpp"

bool ConsoleStartButton::press(HealthSensorConsole* console, platform::DisplayRoot& root) {
    auto* cameraConsole = dynamic_cast<VeltrinMobileConsole*>(console);
    if (!cameraConsole || !cameraConsole->startButtonActive() || !cameraConsole->startButtonActive()->visible())
        return false;
    const platform::Rectangle bounds = cameraConsole->startButtonActive()->getBounds(&root);
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    root.pointerDown(x, y);
    root.pointerUp(x, y);
    return true;
}
