#pragma once

#include "platform/camera/Camera.hpp"

#include <memory>
#include <string>

namespace platform {

// The machine's default camera through Qt Multimedia (QCamera feeding a QVideoSink). Frames arrive
// on the loop's thread and are kept as ARGB at the capture rate asked for: frames that come faster
// than that are passed over. Build it only under the QtRuntime.
class QtCamera final : public Camera {
public:
    // The default video input, or none when the machine has none.
    static std::shared_ptr<QtCamera> createDefault();
    // Makes the default video input the runtime's default camera (Camera::getCamera()) until the Qt
    // application object goes.
    static void installAsDefault();

    ~QtCamera() override;

    std::string name() const override;

    struct Impl;
    explicit QtCamera(std::unique_ptr<Impl> impl);

private:
    void startCapture() override;
    void stopCapture() override;
    void captureModeChanged() override;
    void drawCurrentFrame(ArgbBitmap& target) const override;

    void applyFormat();
    void onFrame(ArgbBitmap frame);

    std::unique_ptr<Impl> _impl;
    ArgbBitmap _latest;
    uint64_t _lastAcceptedMs = 0;
    bool _acceptedAny = false;
};

}  // namespace platform
