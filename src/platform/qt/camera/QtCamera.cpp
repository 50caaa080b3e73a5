/*
 * Takes frames from Qt's video sink, thins them to the wanted rate and keeps the newest for
 * drawing. The base class asks for starts, stops and mode changes through the overridden hooks; a
 * start or a mode change first looks for a device format that fits the current width, height and
 * rate. Each frame then goes through onFrame, which stores it before announcing it, and
 * drawCurrentFrame scales that stored frame into the caller's bitmap.
 */
#include "platform/qt/camera/QtCamera.hpp"

#include "platform/qt/camera/QtVideoFrames.hpp"
#include "platform/trace/Trace.hpp"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <vector>

namespace platform {

// Members go in reverse order: context first, which cuts the connections made with it, then the
// sink and the session, and last the camera the session was given.
struct QtCamera::Impl {
    QCameraDevice device;
    QCamera camera;
    QMediaCaptureSession session;
    QVideoSink sink;
    QObject context;

    explicit Impl(const QCameraDevice& cameraDevice) : device(cameraDevice), camera(cameraDevice) {
        session.setCamera(&camera);
        session.setVideoSink(&sink);
    }
};

namespace {

std::vector<CameraMode> modesOf(const QCameraDevice& device) {
    std::vector<CameraMode> modes;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        modes.push_back({size.width(), size.height(), format.minFrameRate(), format.maxFrameRate()});
    }
    return modes;
}

}  // namespace

std::shared_ptr<QtCamera> QtCamera::createDefault() {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) return nullptr;
    return std::make_shared<QtCamera>(std::make_unique<Impl>(device));
}

void QtCamera::installAsDefault() {
    // One camera object for the whole run, created when first asked for.
    Camera::setDefaultProvider([camera = std::shared_ptr<QtCamera>()]() mutable -> std::shared_ptr<Camera> {
        // With no device the pointer stays empty, so the next request looks for one again.
        if (!camera) camera = createDefault();
        return camera;
    });
    // The provider is a static: left alone, it would destroy the QCamera after the application object.
    qAddPostRoutine([] { Camera::setDefaultProvider({}); });
}

// The base is initialised before _impl, so modesOf reads the device while impl still owns it.
QtCamera::QtCamera(std::unique_ptr<Impl> impl)
    : Camera(modesOf(impl->device), {160, 120, 15}), _impl(std::move(impl)) {
    // The sink may signal from the backend's thread; the context object brings frames to the loop.
    QObject::connect(&_impl->sink, &QVideoSink::videoFrameChanged, &_impl->context, [this](const QVideoFrame& frame) {
        onFrame(QtVideoFrames::toArgbBitmap(frame.toImage()));
    });
    QObject::connect(&_impl->camera, &QCamera::errorOccurred, &_impl->context,
                     [](QCamera::Error, const QString& text) { Trace::error("camera: " + text.toStdString()); });
}

QtCamera::~QtCamera() { _impl->camera.stop(); }

std::string QtCamera::name() const { return _impl->device.description().toStdString(); }

// The first format that fits wins: 15 frames a second fits a format running from 5 to 30. When
// none fits, the camera keeps the format it has.
void QtCamera::applyFormat() {
    for (const QCameraFormat& format : _impl->device.videoFormats()) {
        const QSize size = format.resolution();
        if (size.width() == width() && size.height() == height() && format.minFrameRate() <= fps() &&
            fps() <= format.maxFrameRate()) {
            _impl->camera.setCameraFormat(format);
            return;
        }
    }
}

void QtCamera::startCapture() {
    // The first frame after a start is taken at once, however recent the last one was.
    _acceptedAny = false;
    applyFormat();
    _impl->camera.start();
}

void QtCamera::stopCapture() { _impl->camera.stop(); }

void QtCamera::captureModeChanged() {
    _impl->camera.stop();
    applyFormat();
    _impl->camera.start();
}

void QtCamera::onFrame(ArgbBitmap frame) {
    // A frame already queued for the loop can still arrive after capture has stopped.
    if (frame.empty() || !capturing()) return;
    const uint64_t now = nowMs();
    // The device's format may run faster than the rate asked for; keep to that rate.
    const double periodMs = fps() > 0 ? 1000.0 / fps() : 0;
    // The tenth of slack absorbs jitter. At 15 frames a second the period is 66.7 ms and the limit
    // 60 ms, so a 30 frames a second device has its frame at 33 ms dropped and the one at 66 ms
    // kept; with no slack that one would go too.
    if (_acceptedAny && static_cast<double>(now - _lastAcceptedMs) < 0.9 * periodMs) return;
    _acceptedAny = true;
    _lastAcceptedMs = now;
    _latest = std::move(frame);
    frameDelivered(_latest, now);
}

void QtCamera::drawCurrentFrame(ArgbBitmap& target) const { target.drawScaled(_latest); }

}  // namespace platform
