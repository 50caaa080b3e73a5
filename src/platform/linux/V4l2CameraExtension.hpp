#pragma once

#include "platform/camera/FrameRateMeter.hpp"
#include "platform/camera/NativeExtensionContext.hpp"
#include "platform/linux/LedTorch.hpp"
#include "platform/linux/V4l2Device.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// The native camera extension of Linux, over a V4L2 capture device. Its functions:
// - "isSupported": whether the capture device opens;
// - "isFlashSupported": whether the device has a flash LED control able to act as a torch, or a
//   LED class device is a writable torch;
// - "startCamera" (width, height, fps): starts the capture at the nearest mode the device offers and
//   lights the torch where there is one; answers whether the capture runs;
// - "stopCamera": puts the torch out and stops the capture;
// - "getFrameBuffer": the newest frame as an ARGB bitmap, or nothing before the first one;
// - "currentFPS": frames per second over the last second of frames taken, always a number.
// Any other function, or arguments of the wrong kind, answer nothing or false.
class V4l2CameraExtension final : public NativeExtensionContext {
public:
    struct Settings {
        std::filesystem::path devicePath = "/dev/video0";
        std::filesystem::path ledRoot = "/sys/class/leds";
    };

    explicit V4l2CameraExtension(Settings settings);
    ~V4l2CameraExtension() override;

    NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) override;

    // The factory to install under the extension's id.
    static Factory factory(Settings settings);

private:
    bool openDevice();
    bool isFlashSupported();
    bool startCamera(const std::vector<NativeValue>& arguments);
    void stopCamera();
    NativeValue getFrameBuffer();
    void lightTorch(bool lit);

    Settings _settings;
    std::unique_ptr<V4l2Device> _device;
    std::optional<LedTorch> _ledTorch;
    FrameRateMeter _frameRate;
    std::shared_ptr<const ArgbBitmap> _latest;
};

}  // namespace platform
