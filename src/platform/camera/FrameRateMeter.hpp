#pragma once

#include <cstdint>
#include <deque>

namespace platform {

// Frames per second measured over the frames of the last second: (frames - 1) x 1000 / their time
// span. Always a number: 0 until two frames fall within the last second.
class FrameRateMeter {
public:
    void frameAt(uint64_t timeMs);
    double framesPerSecond(uint64_t nowMs) const;
    void reset() { _times.clear(); }

private:
    static constexpr uint64_t WINDOW_MS = 1000;
    std::deque<uint64_t> _times;
};

}  // namespace platform
