/*
 * Finds the start button of a console and leaves it to Finger to decide whether it can be touched
 * and to press it.
 */
#include "ConsoleStartButton.hpp"

#include "Finger.hpp"

#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"

namespace {
// None on a console without a camera's start button.
const platform::DisplayObject* startButtonOf(HealthSensorConsole* console) {
    // The cast gives null for a null console as well as for another class, so callers may ask
    // before any console exists.
    auto* cameraConsole = dynamic_cast<VeltrinMobileConsole*>(console);
    return cameraConsole ? cameraConsole->startButtonActive().get() : nullptr;
}
}  // namespace

bool ConsoleStartButton::offered(HealthSensorConsole* console, platform::DisplayRoot& root) {
    const auto* button = startButtonOf(console);
    return button && Finger::canTouch(*button, root);
}

bool ConsoleStartButton::press(HealthSensorConsole* console, platform::DisplayRoot& root) {
    const auto* button = startButtonOf(console);
    return button && Finger::tap(*button, root);
}
