/*
 * Answers camera calls by name, over one capture device and an optional LED torch looked up once
 * at construction. The device is opened on first need and then kept, while frames are pulled only
 * when the caller asks for one. Each such pull also feeds the capture times to the frame rate
 * meter, so the rate falls behind if nobody fetches frames.
 */
#include "platform/linux/V4l2CameraExtension.hpp"

namespace platform {

V4l2CameraExtension::V4l2CameraExtension(Settings settings)
    : _settings(std::move(settings)), _ledTorch(LedTorch::find(_settings.ledRoot)) {}

// The torch is put out here, while the device and the LED still exist; closing the device alone
// would not touch the LED.
V4l2CameraExtension::~V4l2CameraExtension() { stopCamera(); }

NativeExtensionContext::Factory V4l2CameraExtension::factory(Settings settings) {
    return [settings](const std::string&) { return std::make_unique<V4l2CameraExtension>(settings); };
}

NativeValue V4l2CameraExtension::call(const std::string& functionName, const std::vector<NativeValue>& arguments) {
    if (functionName == "isSupported") return openDevice();
    if (functionName == "isFlashSupported") return isFlashSupported();
    if (functionName == "startCamera") return startCamera(arguments);
    if (functionName == "stopCamera") {
        stopCamera();
        return {};
    }
    if (functionName == "getFrameBuffer") return getFrameBuffer();
    if (functionName == "currentFPS") return _frameRate.framesPerSecond(V4l2Device::monotonicNowMs());
    return {};
}

// A device that was missing may have been plugged in since, so a failed open is tried again.
bool V4l2CameraExtension::openDevice() {
    if (!_device) _device = V4l2Device::open(_settings.devicePath);
    return _device != nullptr;
}

bool V4l2CameraExtension::isFlashSupported() {
    return _ledTorch.has_value() || (openDevice() && _device->hasTorchControl());
}

bool V4l2CameraExtension::startCamera(const std::vector<NativeValue>& arguments) {
    if (arguments.size() != 3) return false;
    int32_t values[3];
    for (size_t i = 0; i < 3; ++i) {
        const auto number = NativeValues::toNumber(arguments[i]);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!number || !(*number > 0 && *number <= 65535)) return false;
        values[i] = static_cast<int32_t>(*number);
    }
    if (!openDevice()) return false;
    _frameRate.reset();
    // Without this, a new capture would hand out the last picture of the previous one until its
    // first frame came.
    _latest.reset();
    if (!_device->start(static_cast<uint32_t>(values[0]), static_cast<uint32_t>(values[1]),
                        static_cast<uint32_t>(values[2]))) {
        return false;
    }
    lightTorch(true);
    return true;
}

void V4l2CameraExtension::stopCamera() {
    if (!_device || !_device->streaming()) return;
    lightTorch(false);
    _device->stop();
}

NativeValue V4l2CameraExtension::getFrameBuffer() {
    if (_device && _device->streaming()) {
        V4l2Device::Drained drained = _device->drain();
        for (uint64_t timeMs : drained.captureTimesMs) _frameRate.frameAt(timeMs);
        // When no new frame is ready the previous one stays, so polling faster than the camera
        // repeats a picture.
        if (drained.latest) _latest = std::move(drained.latest);
    }
    if (!_latest) return {};
    return _latest;
}

void V4l2CameraExtension::lightTorch(bool lit) {
    // The device's own control wins; the LED is written only when the device has none.
    if (_device && _device->hasTorchControl()) {
        _device->setTorch(lit);
    } else if (_ledTorch) {
        _ledTorch->setLit(lit);
    }
}

}  // namespace platform
