/*
 * Plays recorded colours through a chain of one-shot tasks. startCapture sets the origin,
 * scheduleNext books the next frame, and deliverDue paints what is due and books again until the
 * recording ends. The id of the booked task is kept so that stopCapture can cancel it.
 */
#include "platform/camera/RecordedCamera.hpp"

#include <algorithm>

namespace platform {

RecordedCamera::RecordedCamera(MeanColourRecording recording, uint32_t startMs, std::string name)
    : Camera({}, {160, 120, 15}), _recording(std::move(recording)), _startMs(startMs), _name(std::move(name)) {
    const auto& frames = _recording.frames();
    // The search relies on the recording's times never going backwards. With frames at 0, 40 and
    // 80 ms, a startMs of 50 gives index 2; past the last frame the camera is finished from the
    // start.
    _first = static_cast<size_t>(
        std::lower_bound(frames.begin(), frames.end(), startMs,
                         [](const MeanColourRecording::Frame& frame, uint32_t t) { return frame.captureTimeMs < t; }) -
        frames.begin());
    _next = _first;
}

// The booked task holds this object's address, so it must be cancelled before the object goes.
RecordedCamera::~RecordedCamera() { stopCapture(); }

uint64_t RecordedCamera::dueMs(size_t frame) const {
    // Frames from _first on are not earlier than _startMs, so the difference cannot wrap. With an
    // origin of 1000 and a startMs of 50, the frame at 80 is due at 1030.
    return _originMs + (_recording.frames()[frame].captureTimeMs - _startMs);
}

void RecordedCamera::startCapture() {
    _originMs = Runtime::current().getTimer();
    _next = _first;
    scheduleNext();
}

void RecordedCamera::stopCapture() {
    // The runtime may already be gone when the destructor gets here.
    if (_pending && Runtime::hasCurrent()) Runtime::current().cancel(*_pending);
    _pending.reset();
}

void RecordedCamera::scheduleNext() {
    if (finished()) return;
    Runtime& runtime = Runtime::current();
    const uint64_t now = runtime.getTimer();
    // An overdue frame gets a delay of 0; the unsigned difference would otherwise wrap.
    const uint64_t due = std::max(dueMs(_next), now);
    _pending = runtime.schedule(static_cast<uint32_t>(due - now), [this] { deliverDue(); });
}

void RecordedCamera::deliverDue() {
    _pending.reset();
    const uint64_t now = Runtime::current().getTimer();
    // Frames recorded within the same millisecond reach the camera together; the last one shows.
    while (!finished() && dueMs(_next) <= now) {
        _current = _recording.frames()[_next].colour;
        const uint64_t captureTime = dueMs(_next);
        // Advanced before frameDelivered, so that finished() is already true while the last frame
        // is being delivered.
        ++_next;
        ++_delivered;
        _current.paint(_thumbnail);
        frameDelivered(_thumbnail, captureTime);
        // A listener of the activity may have stopped the capture.
        if (!capturing()) return;
    }
    scheduleNext();
}

void RecordedCamera::drawCurrentFrame(ArgbBitmap& target) const { _current.paint(target); }

}  // namespace platform
