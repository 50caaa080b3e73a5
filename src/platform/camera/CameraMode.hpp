#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A capture size with the range of frame rates a camera delivers at it.
struct CameraMode {
    int32_t width = 0;
    int32_t height = 0;
    double minFps = 0;
    double maxFps = 0;
};

// What a camera captures once a mode has been asked for.
struct CaptureSettings {
    int32_t width = 0;
    int32_t height = 0;
    double fps = 0;

    bool operator==(const CaptureSettings&) const = default;

    // The camera's nearest mode to the one asked for. A mode of that size whose range holds the rate
    // is taken as asked. Otherwise keepSize favours the nearest size and then the nearest rate, and
    // !keepSize the nearest rate and then the nearest size; the rate is brought into the chosen
    // mode's range. No modes means the camera takes any mode as asked.
    static CaptureSettings choose(const std::vector<CameraMode>& modes, int32_t width, int32_t height, double fps,
                                  bool keepSize);
};

}  // namespace platform
