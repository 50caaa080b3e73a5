/*
 * Turns the platform's camera into bitmaps. connectCamera() has to succeed first;
 * startVideoCapture() then attaches the camera to a video, and getVideoFrame() draws that video
 * into a bitmap on each poll. Stopping releases the video but not the camera, so capture can start
 * again without a new connection.
 */
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"

#include "framework/devicesensors/SensorEvent.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"

MobileCameraSensor::MobileCameraSensor() = default;

MobileCameraSensor::~MobileCameraSensor() {
    if (_camera) _camera->removeEventListener(platform::ActivityEvent::ACTIVITY, this, &MobileCameraSensor::onActivity);
}

double MobileCameraSensor::currentFPS() const { return _camera ? _camera->currentFPS() : 0; }

bool MobileCameraSensor::connectCamera() {
    auto camera = platform::Camera::getCamera();
    if (!camera) return false;
    // Assigned only after the null check, so a failed attempt leaves an earlier connection as it
    // was.
    _camera = std::move(camera);
    _name = _camera->name();
    return true;
}

void MobileCameraSensor::startVideoCapture(int32_t width, int32_t height, int32_t fps) {
    if (!_camera) return;
    _camera->setMode(width, height, fps, false);
    _camera->setQuality(VeltrinConfiguration::CAM_BANDWIDTH, VeltrinConfiguration::CAM_QUALITY);
    if (!_video) _video = std::make_unique<platform::Video>(width, height);
    _video->attachCamera(_camera);
}

void MobileCameraSensor::setMotionLevel(int32_t level, int32_t timeoutMs) {
    if (!_camera) return;
    _camera->setMotionLevel(level, timeoutMs);
    _camera->addEventListener(platform::ActivityEvent::ACTIVITY, this, &MobileCameraSensor::onActivity);
}

void MobileCameraSensor::onActivity(const platform::ActivityEvent& event) { dispatchEvent(event); }

std::shared_ptr<const platform::ArgbBitmap> MobileCameraSensor::getVideoFrame() {
    if (!_video) return nullptr;
    // A use count of 1 means that only this sensor still holds the bitmap. While a caller keeps
    // the last frame, a new one is allocated, so the pixels the caller is reading don't change.
    const bool reusable = _frame && _frame.use_count() == 1 && _frame->width() == _video->width() &&
                          _frame->height() == _video->height();
    if (!reusable) _frame = std::make_shared<platform::ArgbBitmap>(_video->width(), _video->height());
    // When nothing could be drawn the bitmap stays in _frame for the next poll, but the caller
    // gets none.
    if (_frame->empty() || !_video->draw(*_frame)) return nullptr;
    return _frame;
}

void MobileCameraSensor::stopVideoCapture() {
    detachVideo();
    dropVideo();
}

void MobileCameraSensor::authorizeCamera() { dispatchEvent(SensorEvent(SensorEvent::AUTHORIZED)); }

void MobileCameraSensor::setMode(double width, double height, double fps, bool keepSize) {
    if (_camera) _camera->setMode(static_cast<int32_t>(width), static_cast<int32_t>(height), fps, keepSize);
}
