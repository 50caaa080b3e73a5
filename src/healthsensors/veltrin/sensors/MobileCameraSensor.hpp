#pragma once

#include "framework/devicesensors/ICameraSensor.hpp"
#include "platform/camera/ActivityEvent.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/Video.hpp"

#include <memory>
#include <string>

// The runtime's default camera as a camera sensor. Not connected, it has no camera; connected, it
// keeps the camera and its name; capturing, a video of the capture size shows the camera and every
// frame is drawn from it. Stopping drops the video, and the next start shows the camera in a new
// one. Operations that need the camera do nothing (or answer none, 0) before connection.
class MobileCameraSensor : public ICameraSensor {
public:
    MobileCameraSensor();
    ~MobileCameraSensor() override;

    std::string name() const override { return _name; }
    double currentFPS() const override;
    bool connectCamera() override;
    // Keeps the frame rate rather than the exact size when the camera has no such mode, with no
    // bandwidth limit and the best picture quality.
    void startVideoCapture(int32_t width, int32_t height, int32_t fps) override;
    // The camera's activity events are sent again on this sensor from the first call on.
    void setMotionLevel(int32_t level, int32_t timeoutMs) override;
    // A frame of the video's size; none while not capturing and before the camera's first frame. The
    // bitmap is reused once the caller has let go of it, so polling allocates nothing.
    std::shared_ptr<const platform::ArgbBitmap> getVideoFrame() override;
    void stopVideoCapture() override;
    // Dispatches "Authorized" before returning: the runtime's camera needs no permission here.
    void authorizeCamera() override;

    // The video showing the camera, or none while not capturing.
    const platform::Video* video() const { return _video.get(); }
    // Passes a capture mode to the camera; sizes are truncated to whole pixels.
    void setMode(double width, double height, double fps, bool keepSize = true);

protected:
    const std::shared_ptr<platform::Camera>& camera() const { return _camera; }
    void detachVideo() { if (_video) _video->attachCamera(nullptr); }
    void dropVideo() { _video.reset(); }

private:
    void onActivity(const platform::ActivityEvent& event);

    std::shared_ptr<platform::Camera> _camera;
    std::unique_ptr<platform::Video> _video;
    std::string _name;
    std::shared_ptr<platform::ArgbBitmap> _frame;
};
