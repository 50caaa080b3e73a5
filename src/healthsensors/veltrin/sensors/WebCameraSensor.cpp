/*
 * Adds the permission exchange to the camera sensor: it listens to the camera's status, asks for
 * permission and turns the answers into sensor events. Stopping only detaches the video, so the
 * base class finds it and attaches the camera to it again.
 */
#include "healthsensors/veltrin/sensors/WebCameraSensor.hpp"

#include "framework/devicesensors/SensorEvent.hpp"

WebCameraSensor::~WebCameraSensor() { stopListeningToStatus(); }

void WebCameraSensor::stopVideoCapture() { detachVideo(); }

void WebCameraSensor::authorizeCamera() {
    if (!camera()) {
        dispatchEvent(SensorEvent(SensorEvent::NOTAUTHORIZED));
        return;
    }
    // Listening starts before the request, so that a status sent while the request is being made
    // is not missed.
    camera()->addEventListener(platform::StatusEvent::STATUS, this, &WebCameraSensor::onStatus);
    camera()->requestPermission();
    if (!camera()->muted()) {
        stopListeningToStatus();
        dispatchEvent(SensorEvent(SensorEvent::AUTHORIZED));
    }
}

void WebCameraSensor::onStatus(const platform::StatusEvent& event) {
    // The optional is empty at first, so the first code is handled whatever it is.
    if (_lastStatusCode == event.code()) return;
    _lastStatusCode = event.code();
    if (event.code() == platform::Camera::UNMUTED) {
        dispatchEvent(SensorEvent(SensorEvent::AUTHORIZED));
        return;
    }
    if (camera() && camera()->muted()) stopListeningToStatus();
    dispatchEvent(SensorEvent(SensorEvent::NOTAUTHORIZED));
}

void WebCameraSensor::stopListeningToStatus() {
    if (camera()) camera()->removeEventListener(platform::StatusEvent::STATUS, this, &WebCameraSensor::onStatus);
}

bool WebCameraSensor::isMuted() const { return camera() && camera()->muted(); }
