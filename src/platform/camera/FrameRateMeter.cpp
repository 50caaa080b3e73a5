/*
 * Keeps recent frame times in a queue, oldest first, and derives the rate from the gaps between
 * them.
 */
#include "platform/camera/FrameRateMeter.hpp"

#include <algorithm>

namespace platform {

void FrameRateMeter::frameAt(uint64_t timeMs) {
    _times.push_back(timeMs);
    while (!_times.empty() && _times.front() + WINDOW_MS <= timeMs) _times.pop_front();
}

double FrameRateMeter::framesPerSecond(uint64_t nowMs) const {
    // Skips times that have expired since the last frameAt, which alone trims the queue.
    const auto first = std::find_if(_times.begin(), _times.end(), [&](uint64_t t) { return t + WINDOW_MS > nowMs; });
    const auto count = std::distance(first, _times.end());
    if (count < 2 || _times.back() == *first) return 0;
    // Frames at 0, 100 and 200 ms make 2 gaps over 200 ms: 10.
    return static_cast<double>(count - 1) * 1000.0 / static_cast<double>(_times.back() - *first);
}

}  // namespace platform
