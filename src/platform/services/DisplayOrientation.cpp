/*
 * Tracks the device's orientation apart from the display's and brings the display into line in one
 * place, reached both by a device turn and by switching rotation on.
 */
#include "platform/services/DisplayOrientation.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/services/OrientationChangeEvent.hpp"

namespace platform {

void DisplayOrientation::setAutoOrients(bool autoOrients) {
    const bool switchedOn = autoOrients && !_autoOrients;
    _autoOrients = autoOrients;
    // Through the loop: whoever switches rotation on listens to its turns just after.
    if (switchedOn)
        Runtime::current().post([this, alive = _lifetime.watch()] {
            // The service may be gone when the loop runs this; followDevice() itself checks that
            // rotation is still on.
            if (alive.alive()) followDevice();
        });
}

void DisplayOrientation::deviceTurned(const std::string& orientation) {
    _deviceOrientation = orientation;
    followDevice();
}

void DisplayOrientation::followDevice() {
    if (!_autoOrients || _deviceOrientation == _orientation) return;
    // Stored before the backend and the listeners are called, so orientation() already gives them
    // the new value.
    _orientation = _deviceOrientation;
    displayTurned(_orientation);
    dispatchEvent(OrientationChangeEvent(OrientationChangeEvent::ORIENTATION_CHANGE, _orientation));
}

}  // namespace platform
