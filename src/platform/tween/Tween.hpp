#pragma once

#include "platform/tween/Easing.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Runtime;

struct TweenProperty {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    double to;
};

struct TweenOptions {
    double delayMs = 0;
    // Quadratic ease-out when none is given.
    Easing easing;
    std::function<void()> onComplete;
};

// Property tweening on the current runtime's clock: each value moves from where it is when the tween
// starts (after its delay) to its target, along the easing, and lands exactly on the target at the
// end. Values are updated once per display frame of the stage's frame rate, plus once exactly at the
// end, so that tests on the virtual runtime see the same values every time.
// - A new tween of a property of a target takes that property from any tween of the target running
//   or waiting (overwrite); a tween left with no property ends without its completion.
// - A tween whose target has been destroyed stops silently.
// - The completion runs after the last update of the tween.
class Tween {
public:
    using Property = TweenProperty;
    using Options = TweenOptions;

    // Any properties, through their accessors; target only tells whose properties these are, and
    // whether it still lives.
    static std::shared_ptr<Tween> animate(const std::shared_ptr<void>& target, std::vector<Property> properties,
                                     double durationMs, Options options = {});
    // The properties of a display object by name: "x", "y", "alpha", "scaleX", "scaleY", "rotation";
    // an unknown name is refused with std::invalid_argument.
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target,
                                     const std::vector<std::pair<std::string, double>>& values, double durationMs,
                                     Options options = {});

    // Ends every tween of the target where it stands, without completions.
    static void killTweensOf(const void* target);
    static bool isTweening(const void* target);
    // Whether any tween of the current runtime is running or waiting for its delay.
    static bool anyRunning();

    // Ends this tween where it stands, without its completion.
    void kill();
    bool running() const { return !_finished; }

    struct Engine;

private:
    Tween() = default;
    void update(uint64_t nowMs);

    std::weak_ptr<void> _target;
    const void* _targetKey = nullptr;
    std::vector<Property> _properties;
    std::vector<double> _from;
    uint64_t _startMs = 0;
    double _durationMs = 0;
    Easing _easing;
    std::function<void()> _onComplete;
    bool _started = false;
    bool _finished = false;
};

}  // namespace platform
