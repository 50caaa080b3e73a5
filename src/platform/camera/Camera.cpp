#include "platform/camera/Camera.hpp"

#include "platform/camera/ActivityEvent.hpp"
#include "platform/camera/StatusEvent.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>

namespace platform {

namespace {
Camera::Provider& defaultProvider() {
    static Camera::Provider provider;
    return provider;
}
}  // namespace

Camera::Camera(std::vector<CameraMode> modes, CaptureSettings initial)
    : _modes(std::move(modes)),
      _capture(CaptureSettings::choose(_modes, initial.width, initial.height, initial.fps, true)) {}

Camera::~Camera() = default;

std::shared_ptr<Camera> Camera::getCamera() {
    const Provider& provider = defaultProvider();
    return provider ? provider() : nullptr;
}

void Camera::setDefaultProvider(Provider provider) { defaultProvider() = std::move(provider); }

void Camera::setMode(int32_t width, int32_t height, double fps, bool keepSize) {
    const CaptureSettings chosen = CaptureSettings::choose(_modes, width, height, fps, keepSize);
    if (chosen == _capture) return;
    _capture = chosen;
    if (capturing()) captureModeChanged();
}

void Camera::setQuality(int32_t bandwidth, int32_t quality) {
    _bandwidth = std::max(bandwidth, 0);
    _quality = std::clamp(quality, 0, 100);
}

void Camera::setMotionLevel(int32_t level, int32_t timeoutMs) { _motion.setMotionLevel(level, timeoutMs); }

double Camera::currentFPS() const { return _frameRate.framesPerSecond(nowMs()); }

bool Camera::drawFrame(ArgbBitmap& target) const {
    if (!_hasFrame || target.empty()) return false;
    drawCurrentFrame(target);
    return true;
}

void Camera::attachViewer() {
    if (++_viewers == 1) startCapture();
}

void Camera::detachViewer() {
    if (_viewers == 0) return;
    if (--_viewers > 0) return;
    stopCapture();
    _motion.reset();
    _frameRate.reset();
}

void Camera::frameDelivered(const ArgbBitmap& frameOrThumbnail, uint64_t captureTimeMs) {
    _hasFrame = true;
    _frameRate.frameAt(captureTimeMs);
    if (const auto change = _motion.addFrame(frameOrThumbnail, captureTimeMs)) dispatchEvent(ActivityEvent(*change));
}

void Camera::setMuted(bool muted, bool notify) {
    _muted = muted;
    if (notify) dispatchEvent(StatusEvent(muted ? MUTED : UNMUTED));
}

uint64_t Camera::nowMs() const { return Runtime::hasCurrent() ? Runtime::current().getTimer() : 0; }

}  // namespace platform
