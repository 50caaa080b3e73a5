#include "ConsoleStartButton.hpp"

#include "Finger.hpp"

#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"

bool ConsoleStartButton::offered(HealthSensorConsole* console, platform::DisplayRoot& root) {
    auto* cameraConsole = dynamic_cast<VeltrinMobileConsole*>(console);
    return cameraConsole && cameraConsole->startButtonActive() && Finger::canTouch(*cameraConsole->startButtonActive(), root);
}

bool ConsoleStartButton::press(HealthSensorConsole* console, platform::DisplayRoot& root) {
    return offered(console, root) &&
           Finger::tap(*dynamic_cast<VeltrinMobileConsole&>(*console).startButtonActive(), root);
}
