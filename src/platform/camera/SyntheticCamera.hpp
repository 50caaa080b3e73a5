#pragma once

#include "platform/camera/Camera.hpp"
#include "platform/camera/MeanColour.hpp"
#include "platform/runtime/Runtime.hpp"

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A camera for tests and tools that films a fingertip with a pulse, on the current runtime's clock.
// Frames of a uniform colour come at the capture rate (or a rate of their own), each capture time
// moved by a random jitter. With the finger on the lens the colour is the finger colour with the
// pulse added to every channel, a sine of the pulse rate, plus Gaussian noise on the frame's mean;
// without it, the ambient colour with the noise. While the finger moves, successive frames swing
// apart in brightness, which the motion detection sees. All of it repeats exactly for one seed.
class SyntheticCamera final : public Camera {
public:
    struct Settings {
        std::string name = "Synthetic camera";
        MeanColour fingerColour{200, 40, 30};
        MeanColour ambientColour{120, 120, 120};
        double pulseRateBpm = 75;
        // Peak amplitude of the pulse on each channel, in grey levels.
        double pulseAmplitude = 2;
        // Standard deviation of each frame's mean, in grey levels.
        double noise = 0;
        // Frames per second delivered; none: the capture mode's rate.
        std::optional<double> framesPerSecond;
        // Each capture time moves by up to this much either way (kept below half a frame period).
        double jitterMs = 0;
        // The first frame comes this long after the capture starts, so that frames do not fall on
        // the same milliseconds as whole-second timers.
        uint32_t phaseMs = 7;
        bool fingerOnLens = true;
        // How far the brightness swings between two frames while the finger moves.
        double motionSwing = 40;
        uint32_t seed = 1;
    };

    explicit SyntheticCamera(Settings settings);
    SyntheticCamera() : SyntheticCamera(Settings{}) {}
    ~SyntheticCamera() override;

    std::string name() const override { return _settings.name; }

    // Scripts, in the runtime's milliseconds; each holds from its time on.
    void placeFinger(uint32_t atMs) { _fingerChanges.emplace_back(atMs, true); }
    void liftFinger(uint32_t atMs) { _fingerChanges.emplace_back(atMs, false); }
    void moveFinger(uint32_t fromMs, uint32_t untilMs) { _motions.emplace_back(fromMs, untilMs); }
    // A new delivery rate from the next frame on; none goes back to the capture mode's rate.
    void setFramesPerSecond(std::optional<double> framesPerSecond) { _settings.framesPerSecond = framesPerSecond; }
    // Plays a permission prompt: the camera is muted until requestPermission() is answered with this,
    // on the loop.
    void answerPermissionWith(bool granted) {
        _permissionAnswer = granted;
        setMuted(true, false);
    }
    void requestPermission() override;

    // The colour a frame captured at this time has, without noise or motion.
    MeanColour colourAt(uint32_t timeMs) const;
    uint64_t framesDelivered() const { return _framesDelivered; }
    const MeanColour& currentColour() const { return _current; }

private:
    void startCapture() override;
    void stopCapture() override;
    void drawCurrentFrame(ArgbBitmap& target) const override;

    double periodMs() const;
    void scheduleFrame();
    void captureFrame();
    bool fingerOnLensAt(uint32_t timeMs) const;
    bool movingAt(uint32_t timeMs) const;

    Settings _settings;
    std::vector<std::pair<uint32_t, bool>> _fingerChanges;
    std::vector<std::pair<uint32_t, uint32_t>> _motions;
    std::optional<bool> _permissionAnswer;
    std::mt19937 _random;
    std::optional<TaskId> _pending;
    double _nextNominalMs = 0;
    MeanColour _current;
    ArgbBitmap _thumbnail{16, 12};
    uint64_t _framesDelivered = 0;
    bool _swingUp = false;
};

}  // namespace platform
