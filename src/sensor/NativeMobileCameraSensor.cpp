/*
 * Forwards the camera calls to static functions of FullCameraExtension, so all instances drive the
 * same camera.
 */
#include "sensor/NativeMobileCameraSensor.hpp"

#include "extensions/FullCameraExtension.hpp"
#include "framework/devicesensors/SensorEvent.hpp"

double NativeMobileCameraSensor::currentFPS() const { return FullCameraExtension::currentFPS(); }

bool NativeMobileCameraSensor::connectCamera() { return FullCameraExtension::getCamera(); }

void NativeMobileCameraSensor::startVideoCapture(int32_t width, int32_t height, int32_t fps) {
    FullCameraExtension::startCamera(width, height, fps);
}

std::shared_ptr<const platform::ArgbBitmap> NativeMobileCameraSensor::getVideoFrame() {
    return FullCameraExtension::getFrameBuffer();
}

void NativeMobileCameraSensor::stopVideoCapture() { FullCameraExtension::stopCamera(); }

// The event is raised within the call itself, without asking the extension, so a listener has to
// be attached before authorizeCamera is called.
void NativeMobileCameraSensor::authorizeCamera() { dispatchEvent(SensorEvent(SensorEvent::AUTHORIZED)); }
