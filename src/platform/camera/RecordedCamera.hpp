#pragma once

#include "platform/camera/Camera.hpp"
#include "platform/camera/MeanColourRecording.hpp"
#include "platform/runtime/Runtime.hpp"

#include <optional>
#include <string>

namespace platform {

// A camera that plays a recording of mean colours on the current runtime's clock, as the phone
// captured them: each capture plays the recording again from its time startMs, which falls on the
// moment the capture starts, so that every measure sees the whole recording however long after the
// last one it begins. Each frame becomes the current one when its capture time has passed, so that a
// poll sees the latest frame captured, as on a phone. After its last frame the camera keeps showing
// that frame and delivers no more until the next capture.
// The frames it draws have exactly the recorded channel means, to within one part in the pixel
// count, before anyone truncates them.
class RecordedCamera final : public Camera {
public:
    explicit RecordedCamera(MeanColourRecording recording, uint32_t startMs = 0, std::string name = "Recorded camera");
    ~RecordedCamera() override;

    std::string name() const override { return _name; }
    const MeanColourRecording& recording() const { return _recording; }
    // Whether the last frame of the recording has been played in this capture.
    bool finished() const { return _next >= _recording.frames().size(); }
    // Over every capture.
    size_t framesDelivered() const { return _delivered; }

private:
    void startCapture() override;
    void stopCapture() override;
    void drawCurrentFrame(ArgbBitmap& target) const override;

    uint64_t dueMs(size_t frame) const;
    void scheduleNext();
    void deliverDue();

    MeanColourRecording _recording;
    uint32_t _startMs;
    std::string _name;
    // The frame at or after startMs, where each capture begins.
    size_t _first = 0;
    uint64_t _originMs = 0;
    size_t _next = 0;
    size_t _delivered = 0;
    std::optional<TaskId> _pending;
    MeanColour _current;
    ArgbBitmap _thumbnail{16, 12};
};

}  // namespace platform
