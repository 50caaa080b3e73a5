#include "platform/services/DisplayOrientation.hpp"

#include "platform/services/OrientationChangeEvent.hpp"

namespace platform {

void DisplayOrientation::deviceTurned(const std::string& orientation) {
    if (!_autoOrients || orientation == _orientation) return;
    _orientation = orientation;
    displayTurned(orientation);
    dispatchEvent(OrientationChangeEvent(OrientationChangeEvent::ORIENTATION_CHANGE, orientation));
}

}  // namespace platform
