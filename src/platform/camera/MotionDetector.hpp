#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// A camera's motion detection. The activity level, 0 to 100, is the mean change of brightness
// between two successive frames over a grid of points, where a change of a quarter of the full scale
// (64 grey levels) counts as 100. Motion starts when the level reaches the motion level; it ends
// once no frame has reached it for the motion time-out.
class MotionDetector {
public:
    static constexpr int32_t DEFAULT_MOTION_LEVEL = 50;
    static constexpr int32_t DEFAULT_TIMEOUT_MS = 2000;

    // Levels are kept within 0 ... 100 and time-outs at 0 or more.
    void setMotionLevel(int32_t level, int32_t timeoutMs);
    int32_t motionLevel() const { return _motionLevel; }
    int32_t motionTimeout() const { return _timeoutMs; }

    // Takes the next frame; answers true when motion starts with it, false when it ends with it.
    std::optional<bool> addFrame(const ArgbBitmap& frame, uint64_t timeMs);
    int32_t activityLevel() const { return _activityLevel; }
    bool active() const { return _active; }
    // Forgets the last frame and any motion, as when a capture stops.
    void reset();

private:
    static constexpr int GRID_COLUMNS = 16;
    static constexpr int GRID_ROWS = 12;
    using Grid = std::array<double, GRID_COLUMNS * GRID_ROWS>;

    static Grid sample(const ArgbBitmap& frame);

    int32_t _motionLevel = DEFAULT_MOTION_LEVEL;
    int32_t _timeoutMs = DEFAULT_TIMEOUT_MS;
    int32_t _activityLevel = 0;
    bool _active = false;
    std::optional<Grid> _previous;
    uint64_t _lastMotionMs = 0;
};

}  // namespace platform
