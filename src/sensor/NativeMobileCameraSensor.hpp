#pragma once

#include "framework/devicesensors/ICameraSensor.hpp"

// The phone's camera driven through the native camera extension. It keeps no state of its own,
// sends no activity events, and is authorised at once.
class NativeMobileCameraSensor final : public ICameraSensor {
public:
    std::string name() const override { return "native camera"; }
    double currentFPS() const override;
    bool connectCamera() override;
    // The extension's answer is not needed: a capture that did not start delivers no frames.
    void startVideoCapture(int32_t width, int32_t height, int32_t fps) override;
    void setMotionLevel(int32_t, int32_t) override {}
    std::shared_ptr<const platform::ArgbBitmap> getVideoFrame() override;
    void stopVideoCapture() override;
    void authorizeCamera() override;
};
