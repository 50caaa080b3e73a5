/*
 * Works through a queue of steps from a polling timer. Each step waits until its condition holds,
 * lets the screen settle, takes its picture, then acts. The walk ends when the queue is empty, or
 * with a failure text when a wait exceeds its bound or an action returns false.
 */
#include "ScreenWalk.hpp"

#include "platform/tween/Tween.hpp"
#include "platform/views/UIComponent.hpp"

#include <utility>

ScreenWalk::ScreenWalk(Picture picture, Ending ending) : _picture(std::move(picture)), _ending(std::move(ending)) {
    _timer.addEventListener(platform::Timer::TIMER, [this](const platform::Event&) { onPoll(); });
}

void ScreenWalk::add(Step step) { _steps.push_back(std::move(step)); }

void ScreenWalk::addNext(std::vector<Step> steps) {
    // Pushed to the front in reverse, so they keep their order: A and B added before C run as A,
    // B, C.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) _steps.push_front(std::move(*step));
}

void ScreenWalk::start() {
    _stepStartMs = _lastWaitingPictureMs = platform::Runtime::current().getTimer();
    _timer.start();
}

void ScreenWalk::onPoll() {
    if (_steps.empty()) return end(std::nullopt);
    const uint64_t nowMs = platform::Runtime::current().getTimer();
    const Step& step = _steps.front();
    if (!_reachedAtMs) {
        // Tested before the bound, so a step reached on the very poll where its time runs out
        // still counts.
        if (step.reached()) {
            _reachedAtMs = nowMs;
            return;
        }
        if (step.picturesWhileWaitingMs > 0 && nowMs - _lastWaitingPictureMs >= step.picturesWhileWaitingMs) {
            _lastWaitingPictureMs = nowMs;
            platform::UIComponent::validateNow();
            _picture(step.waitingName + "-" + std::to_string(++_waitingPictures));
        }
        if (nowMs - _stepStartMs >= step.boundMs)
            end("waited " + std::to_string(step.boundMs / 1000) + " s in vain for " + step.awaited);
        return;
    }
    const uint64_t settlingMs = nowMs - *_reachedAtMs;
    // Waits at least SETTLE_MS, then for the tweens to stop, but no longer than SETTLE_LIMIT_MS,
    // so an endless animation cannot hold the walk up.
    if (settlingMs < SETTLE_MS || (platform::Tween::anyRunning() && settlingMs < SETTLE_LIMIT_MS)) return;

    platform::UIComponent::validateNow();
    // Moved out and popped before it acts, so that steps its action puts in with addNext come next
    // and do not invalidate it.
    Step done = std::move(_steps.front());
    _steps.pop_front();
    _reachedAtMs.reset();
    _stepStartMs = _lastWaitingPictureMs = nowMs;
    _waitingPictures = 0;
    if (!done.name.empty()) _picture(done.name);
    if (done.act && !done.act()) end("could not " + done.action);
}

void ScreenWalk::end(const std::optional<std::string>& failure) {
    // Stopped and emptied before the ending is called, so no further poll can report a second one.
    _timer.stop();
    _steps.clear();
    // The last thing done: the ending may end the run, and the walk with it.
    _ending(failure);
}
