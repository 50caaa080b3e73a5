/*
 * Picks from a camera's modes the one closest to a request. Size and rate distances are worked out
 * apart and ranked as a pair whose order keepSize decides; the smallest pair wins.
 */
#include "platform/camera/CameraMode.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace platform {

CaptureSettings CaptureSettings::choose(const std::vector<CameraMode>& modes, int32_t width, int32_t height,
                                        double fps, bool keepSize) {
    if (modes.empty()) return {width, height, fps};
    auto sizeDistance = [&](const CameraMode& mode) {
        // Widened to 64 bits so that the subtraction cannot overflow.
        return std::abs(static_cast<int64_t>(mode.width) - width) +
               std::abs(static_cast<int64_t>(mode.height) - height);
    };
    auto rateDistance = [&](const CameraMode& mode) {
        if (fps < mode.minFps) return mode.minFps - fps;
        if (fps > mode.maxFps) return fps - mode.maxFps;
        return 0.0;
    };
    auto rank = [&](const CameraMode& mode) {
        const int64_t size = sizeDistance(mode);
        const double rate = rateDistance(mode);
        return keepSize ? std::make_tuple(static_cast<double>(size), rate)
                        : std::make_tuple(rate, static_cast<double>(size));
    };
    // Asked for 640x480 at 60 with keepSize, a 640x480 mode of 1 to 30 ranks (0, 30) and beats a
    // 320x240 mode of 1 to 60 at (560, 0); the rate becomes 30. Of equal ranks the first listed
    // wins.
    const CameraMode& best = *std::min_element(
        modes.begin(), modes.end(), [&](const CameraMode& a, const CameraMode& b) { return rank(a) < rank(b); });
    return {best.width, best.height, std::clamp(fps, best.minFps, best.maxFps)};
}

}  // namespace platform
