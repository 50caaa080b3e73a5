/*
 * Drives the frames as a chain of one-shot tasks on the runtime, each frame scheduling the next.
 * Due times are computed from an epoch and a frame count, not from the previous frame, so rounding
 * does not add up. While the stage runs, _pending holds the id of the next frame's task.
 */
#include "platform/runtime/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Stage::Stage(Runtime& runtime) : _runtime(runtime) {}

Stage::~Stage() { stop(); }

void Stage::setFrameRate(double framesPerSecond) {
    if (std::isnan(framesPerSecond)) return;
    _frameRate = std::clamp(framesPerSecond, 0.01, 1000.0);
    if (_running) {
        _runtime.cancel(*_pending);
        _epochMs = _runtime.getTimer();
        _framesSinceEpoch = 0;
        scheduleNext();
    }
}

void Stage::start() {
    if (_running) return;
    _running = true;
    _epochMs = _runtime.getTimer();
    _framesSinceEpoch = 0;
    scheduleNext();
}

void Stage::stop() {
    if (!_running) return;
    _running = false;
    _runtime.cancel(*_pending);
    _pending.reset();
}

void Stage::setSize(double width, double height) {
    _width = width;
    _height = height;
    dispatchEvent(Event(RESIZE));
}

void Stage::scheduleNext() {
    // At rate 24 the frames are due 42, 83 and 125 ms after the epoch. A due time already past
    // gives delay 0.
    const auto due = _epochMs + static_cast<uint64_t>(std::llround((_framesSinceEpoch + 1) * 1000.0 / _frameRate));
    const uint64_t now = _runtime.getTimer();
    _pending = _runtime.schedule(static_cast<uint32_t>(due > now ? due - now : 0), [this] { onFrame(); });
}

void Stage::onFrame() {
    ++_framesSinceEpoch;
    ++_frameCount;
    // Scheduled before the dispatch, so a handler that calls stop() or setFrameRate() finds the
    // next frame in _pending and can cancel it.
    scheduleNext();
    static const Event enterFrame(ENTER_FRAME);
    dispatchEvent(enterFrame);
}

}  // namespace platform
