#pragma once

#include "platform/runtime/Timer.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Walks the started application step by step, for a run that nobody watches. Each step waits until the
// application shows what the step awaits, within the step's bound; then until the screen has settled
// (layout done, no tween running, and at least SETTLE_MS gone), so that its picture shows the screen
// drawn whole; then the picture is taken and the step's action, a tap or a swipe as a person would make
// it, leads towards the next step. The walk ends after its last step, or at the first step not reached
// within its bound or whose action cannot be taken, with a one-line reason.
class ScreenWalk {
public:
    static constexpr uint32_t POLL_MS = 50;
    static constexpr uint32_t SETTLE_MS = 250;
    // A screen still animating by then is taken as it is.
    static constexpr uint32_t SETTLE_LIMIT_MS = 3000;

    struct Step {
        // Names the step's picture; a step without a name takes none.
        std::string name{};
        // What the step waits for, as the reason of a failure tells it: "the Check-up tab".
        std::string awaited{};
        std::function<bool()> reached{};
        // What the action does, as a failure tells it: "tap the Save button".
        std::string action{};
        // false when it cannot be done; none: the step only waits.
        std::function<bool()> act{};
        uint32_t boundMs = 20000;
        // Pictures taken while the step waits, one every so many ms (0: none), named after this and
        // numbered from 1.
        std::string waitingName{};
        uint32_t picturesWhileWaitingMs = 0;
    };
    using Picture = std::function<void(const std::string& name)>;
    // No reason when every step was walked.
    using Ending = std::function<void(const std::optional<std::string>& failure)>;

    ScreenWalk(Picture picture, Ending ending);
    ScreenWalk(const ScreenWalk&) = delete;
    ScreenWalk& operator=(const ScreenWalk&) = delete;

    void add(Step step);
    // Steps walked before the ones left; for an action that only then knows what comes next.
    void addNext(std::vector<Step> steps);
    void start();

private:
    void onPoll();
    void end(const std::optional<std::string>& failure);

    Picture _picture;
    Ending _ending;
    std::deque<Step> _steps;
    platform::Timer _timer{POLL_MS};
    uint64_t _stepStartMs = 0;
    std::optional<uint64_t> _reachedAtMs;
    uint64_t _lastWaitingPictureMs = 0;
    int _waitingPictures = 0;
};
