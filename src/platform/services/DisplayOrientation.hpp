#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/events/LifetimeToken.hpp"
#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// The display's automatic rotation on the phone. While it is on, the display follows the device as
// it turns and each turn is told by an OrientationChangeEvent on the service; while it is off the
// display keeps its orientation and nothing is told, but the device's turns are kept. It starts off.
// Switching it on brings the display to the orientation the device stands in then, told on the loop
// (a phone turns its display a moment after), unless rotation is off again by that time.
class DisplayOrientation : public EventDispatcher, public CurrentService<DisplayOrientation> {
public:
    static constexpr const char* SERVICE_NAME = "the display orientation";

    static inline const std::string DEFAULT = "default";
    static inline const std::string ROTATED_LEFT = "rotatedLeft";
    static inline const std::string ROTATED_RIGHT = "rotatedRight";
    static inline const std::string UPSIDE_DOWN = "upsideDown";
    static inline const std::string UNKNOWN = "unknown";

    bool autoOrients() const { return _autoOrients; }
    void setAutoOrients(bool autoOrients);
    // The orientation the display shows.
    const std::string& orientation() const { return _orientation; }

protected:
    // Called by the backend when the device has turned to the orientation, whether rotation is on or
    // off; a backend that knows the device's orientation at its start tells it so.
    void deviceTurned(const std::string& orientation);
    // The display follows a turn: a backend that draws the display gives it the new orientation here,
    // before anyone is told of the turn.
    virtual void displayTurned(const std::string&) {}

private:
    // The display takes the device's orientation, if rotation is on and it is another.
    void followDevice();

    bool _autoOrients = false;
    std::string _orientation = DEFAULT;
    std::string _deviceOrientation = DEFAULT;
    LifetimeToken _lifetime;
};

// The orientation for tests and headless tools: the test turns the device.
class VirtualDisplayOrientation final : public DisplayOrientation {
public:
    void turn(const std::string& orientation) { deviceTurned(orientation); }
};

}  // namespace platform
