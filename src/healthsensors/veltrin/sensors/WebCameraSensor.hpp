#pragma once

#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/StatusEvent.hpp"

#include <optional>
#include <string>

// The desktop camera: as the runtime camera sensor, except that stopping keeps the video (the next
// start shows the camera in it again) and authorisation goes through the platform's permission
// prompt.
class WebCameraSensor final : public MobileCameraSensor {
public:
    ~WebCameraSensor() override;

    void stopVideoCapture() override;
    // Shows the permission prompt and answers from the camera's status: "Camera.Unmuted" is
    // "Authorized", any other code "Not_Authorized"; a code equal to the last one handled is ignored,
    // and a refusal that leaves the camera muted ends the listening. A camera that is already
    // permitted sends no status, so it is answered "Authorized" at once; no camera at all is
    // "Not_Authorized".
    void authorizeCamera() override;
    bool isMuted() const;

private:
    void onStatus(const platform::StatusEvent& event);
    void stopListeningToStatus();

    std::optional<std::string> _lastStatusCode;
};
