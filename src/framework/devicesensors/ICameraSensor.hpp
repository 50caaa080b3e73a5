#pragma once

#include "platform/camera/ArgbBitmap.hpp"
#include "platform/events/EventDispatcher.hpp"

#include <cstdint>
#include <memory>
#include <string>

// A camera as the pulse engine sees it. It sends the two SensorEvent types in answer to
// authorizeCamera() (possibly before that call returns), and, once setMotionLevel() has been called,
// the camera's activity events (platform::ActivityEvent, "activity"). Frames are not pushed: the
// engine polls getVideoFrame() once per display frame. Everything happens on the loop's thread, and
// no operation throws.
class ICameraSensor : public platform::EventDispatcher {
public:
    ~ICameraSensor() override = default;

    // The camera's name, read once after connection.
    virtual std::string name() const = 0;
    // Frames per second the capture delivers now; always a number, 0 when nothing is captured.
    virtual double currentFPS() const = 0;
    // Finds the camera; false when there is none.
    virtual bool connectCamera() = 0;
    virtual void startVideoCapture(int32_t width, int32_t height, int32_t fps) = 0;
    // Motion sensitivity 0 ... 100, and the time without motion after which the camera reports
    // that motion has ended.
    virtual void setMotionLevel(int32_t level, int32_t timeoutMs) = 0;
    // The current frame as a 32-bit ARGB bitmap, or none (no capture, or no frame yet). The
    // bitmap is the caller's to keep; it is never empty.
    virtual std::shared_ptr<const platform::ArgbBitmap> getVideoFrame() = 0;
    virtual void stopVideoCapture() = 0;
    virtual void authorizeCamera() = 0;
};
