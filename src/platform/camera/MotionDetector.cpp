/*
 * Reduces each frame to a grid of brightness samples and compares it with the grid kept from the
 * frame before. The resulting activity level switches the active state, and addFrame answers only
 * when that state changes.
 */
#include "platform/camera/MotionDetector.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void MotionDetector::setMotionLevel(int32_t level, int32_t timeoutMs) {
    _motionLevel = std::clamp(level, 0, 100);
    _timeoutMs = std::max(timeoutMs, 0);
}

MotionDetector::Grid MotionDetector::sample(const ArgbBitmap& frame) {
    Grid grid{};
    for (int row = 0; row < GRID_ROWS; ++row) {
        // Takes the middle of each cell: for a height of 120, rows 0 and 11 give y = 5 and 115.
        // The result stays below the height, even for frames smaller than the grid.
        const int32_t y = static_cast<int32_t>((2 * row + 1) * static_cast<int64_t>(frame.height()) / (2 * GRID_ROWS));
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            const int32_t x =
                static_cast<int32_t>((2 * column + 1) * static_cast<int64_t>(frame.width()) / (2 * GRID_COLUMNS));
            const uint32_t word = frame.pixel(x, y);
            grid[static_cast<size_t>(row * GRID_COLUMNS + column)] =
                0.299 * ((word >> 16) & 0xFFu) + 0.587 * ((word >> 8) & 0xFFu) + 0.114 * (word & 0xFFu);
        }
    }
    return grid;
}

std::optional<bool> MotionDetector::addFrame(const ArgbBitmap& frame, uint64_t timeMs) {
    if (frame.empty()) return std::nullopt;
    const Grid grid = sample(frame);
    if (_previous) {
        double change = 0;
        for (size_t i = 0; i < grid.size(); ++i) change += std::abs(grid[i] - (*_previous)[i]);
        const double meanChange = change / static_cast<double>(grid.size());
        // A mean change of 16 gives 25; from 64 upwards the level stays at 100.
        _activityLevel = static_cast<int32_t>(std::min(100.0, std::round(meanChange * 100.0 / 64.0)));
    }
    // Noted before _previous is overwritten. Without it a first frame would start motion at a
    // motion level of 0, which an activity level of 0 already reaches.
    const bool hadPrevious = _previous.has_value();
    _previous = grid;
    if (hadPrevious && _activityLevel >= _motionLevel) {
        _lastMotionMs = timeMs;
        if (!_active) {
            _active = true;
            return true;
        }
    } else if (_active && timeMs >= _lastMotionMs + static_cast<uint64_t>(_timeoutMs)) {
        // With a time-out of 2000 ms and the level last reached at 5000, the first quieter frame
        // at 7000 or later ends the motion. Only a frame can end it, as no timer runs here.
        _active = false;
        return false;
    }
    return std::nullopt;
}

void MotionDetector::reset() {
    _previous.reset();
    _activityLevel = 0;
    _active = false;
}

}  // namespace platform
