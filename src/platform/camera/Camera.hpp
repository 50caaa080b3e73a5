#pragma once

#include "platform/camera/ArgbBitmap.hpp"
#include "platform/camera/CameraMode.hpp"
#include "platform/camera/FrameRateMeter.hpp"
#include "platform/camera/MotionDetector.hpp"
#include "platform/events/EventDispatcher.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The runtime's camera. It captures while at least one video shows it, delivering frames at the
// capture mode it was given; the current frame can be drawn into a bitmap of any size. It sends
// ActivityEvent when motion starts and ends (see MotionDetector), and StatusEvent "Camera.Muted" or
// "Camera.Unmuted" when its permission changes. All of it on the loop's thread; backends that
// capture on another thread hand their frames over with postFromAnyThread.
class Camera : public EventDispatcher {
public:
    using Provider = std::function<std::shared_ptr<Camera>()>;

    static inline const std::string MUTED = "Camera.Muted";
    static inline const std::string UNMUTED = "Camera.Unmuted";

    ~Camera() override;

    // The default camera, or none when the machine has none. Which camera that is, is decided by
    // the provider the application's backend or a tool has set; without one there is no camera.
    static std::shared_ptr<Camera> getCamera();
    static void setDefaultProvider(Provider provider);

    virtual std::string name() const = 0;

    // Asks for a capture mode; the camera takes its nearest mode (CaptureSettings::choose).
    void setMode(int32_t width, int32_t height, double fps, bool keepSize = true);
    int32_t width() const { return _capture.width; }
    int32_t height() const { return _capture.height; }
    double fps() const { return _capture.fps; }

    // Bandwidth in bytes per second (0: no limit) and picture quality 0 ... 100 (0: any). Kept for
    // backends whose stream can be tuned; the local cameras deliver raw frames either way.
    void setQuality(int32_t bandwidth, int32_t quality);
    int32_t bandwidth() const { return _bandwidth; }
    int32_t quality() const { return _quality; }

    void setMotionLevel(int32_t level, int32_t timeoutMs = MotionDetector::DEFAULT_TIMEOUT_MS);
    int32_t motionLevel() const { return _motion.motionLevel(); }
    int32_t motionTimeout() const { return _motion.motionTimeout(); }
    int32_t activityLevel() const { return _motion.activityLevel(); }

    // Frames per second delivered over the last second; 0 when none are.
    double currentFPS() const;

    // Whether the user has refused the camera. requestPermission() shows the platform's prompt
    // where there is one; the answer comes as a StatusEvent. Local cameras need no permission.
    bool muted() const { return _muted; }
    virtual void requestPermission() {}

    // Draws the current frame over the whole target; false (target untouched) before a first frame.
    bool drawFrame(ArgbBitmap& target) const;
    bool hasFrame() const { return _hasFrame; }

    // A video showing the camera; the first starts the capture and the last to leave stops it.
    void attachViewer();
    void detachViewer();
    bool capturing() const { return _viewers > 0; }

protected:
    // modes: what the camera offers; none means any mode is taken as asked.
    Camera(std::vector<CameraMode> modes, CaptureSettings initial);

    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;
    // A mode asked for while capturing; the backend adopts it from its next frame on.
    virtual void captureModeChanged() {}
    virtual void drawCurrentFrame(ArgbBitmap& target) const = 0;

    // Every delivered frame passes here (or a thumbnail of it: motion needs only a coarse grid),
    // for the frame rate and the motion detection; it may send an ActivityEvent.
    void frameDelivered(const ArgbBitmap& frameOrThumbnail, uint64_t captureTimeMs);
    // For backends whose permission changes: sends the StatusEvent unless told not to (the state a
    // camera starts in).
    void setMuted(bool muted, bool notify = true);
    // The time base of frames and of currentFPS: the runtime's clock unless a backend says otherwise.
    virtual uint64_t nowMs() const;

private:
    std::vector<CameraMode> _modes;
    CaptureSettings _capture;
    int32_t _bandwidth = 16384;
    int32_t _quality = 0;
    MotionDetector _motion;
    FrameRateMeter _frameRate;
    bool _hasFrame = false;
    bool _muted = false;
    int _viewers = 0;
};

}  // namespace platform
