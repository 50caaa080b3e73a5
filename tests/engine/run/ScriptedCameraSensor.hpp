#pragma once

#include "framework/devicesensors/ICameraSensor.hpp"
#include "framework/devicesensors/SensorEvent.hpp"
#include "platform/camera/ActivityEvent.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cmath>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <numbers>

namespace engine_tests {

struct Colour {
    double red, green, blue;
};

// A camera that films what the test says: the colour of the frame at each clock time, truncated to
// whole channel values as a camera's means are. It answers the permission request at once and
// counts the captures it was asked to start and stop.
class ScriptedCameraSensor final : public ICameraSensor {
public:
    using Scene = std::function<std::optional<Colour>(uint32_t timeMs)>;

    explicit ScriptedCameraSensor(Scene scene) : _scene(std::move(scene)) {}

    // A red fingertip of brightness level with a pulse of the given rate and peak amplitude.
    static Scene finger(double rateBpm, double amplitude = 2, double level = 60) {
        return [=](uint32_t timeMs) -> std::optional<Colour> {
            const double pulse = amplitude * std::sin(2 * std::numbers::pi * rateBpm / 60 * timeMs / 1000.0);
            return Colour{2 * level + pulse, level / 2 + pulse, level / 2 + pulse};
        };
    }
    static Scene grey(double level = 120) {
        return [=](uint32_t) -> std::optional<Colour> { return Colour{level, level, level}; };
    }

    std::string name() const override { return "scripted camera"; }
    double currentFPS() const override { return _framesPerSecond; }
    bool connectCamera() override { return connects; }
    void startVideoCapture(int32_t width, int32_t height, int32_t fps) override {
        ++capturesStarted;
        lastMode = {width, height, fps};
        _capturing = true;
    }
    void setMotionLevel(int32_t level, int32_t timeoutMs) override { lastMotionLevel = {level, timeoutMs}; }
    std::shared_ptr<const platform::ArgbBitmap> getVideoFrame() override {
        if (!_capturing) return nullptr;
        const auto colour = _scene(platform::Runtime::current().getTimer());
        if (!colour) return nullptr;
        const auto channel = [](double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 255.0)); };
        return std::make_shared<platform::ArgbBitmap>(
            1, 1, platform::ArgbBitmap::argb(255, channel(colour->red), channel(colour->green), channel(colour->blue)));
    }
    void stopVideoCapture() override {
        ++capturesStopped;
        _capturing = false;
    }
    void authorizeCamera() override {
        dispatchEvent(SensorEvent(authorizes ? SensorEvent::AUTHORIZED : SensorEvent::NOTAUTHORIZED));
    }

    void setScene(Scene scene) { _scene = std::move(scene); }
    void moveFinger() { dispatchEvent(platform::ActivityEvent(true)); }
    void stillAgain() { dispatchEvent(platform::ActivityEvent(false)); }
    bool capturing() const { return _capturing; }

    bool connects = true;
    bool authorizes = true;
    int capturesStarted = 0;
    int capturesStopped = 0;
    std::array<int32_t, 3> lastMode{};
    std::array<int32_t, 2> lastMotionLevel{};

private:
    Scene _scene;
    double _framesPerSecond = 20;
    bool _capturing = false;
};

}  // namespace engine_tests
