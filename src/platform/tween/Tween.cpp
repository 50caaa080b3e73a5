/*
 * Moves properties over time with one engine shared by all tweens. animate takes the properties
 * over from older tweens, adds the new one and schedules a tick on the current runtime; each tick
 * updates the tweens and schedules the next, until none is left. Ending a tween only sets
 * _finished, and the next schedule call removes it from the list. The engine has no lock, so calls
 * must not overlap across threads.
 */
#include "platform/tween/Tween.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace platform {

// The list owns its tweens, so one keeps running when the caller drops the pointer that animate
// returned.
struct Tween::Engine {
    std::vector<std::shared_ptr<Tween>> tweens;
    const Runtime* runtime = nullptr;
    uint64_t lastSeenMs = 0;
    // Ticks of an older schedule find another generation and do nothing; nothing is ever cancelled,
    // so a tick can never cancel a task of a runtime that replaced the one it was scheduled on.
    uint64_t generation = 0;

    static Engine& instance() {
        static Engine engine;
        return engine;
    }

    // Forgets the tweens of a runtime that is gone (a new one started, or time went backwards).
    void bindToCurrentRuntime() {
        Runtime& current = Runtime::current();
        // The address alone does not tell runtimes apart, since a new one may reuse the old one's;
        // a timer behind the last one seen gives it away.
        if (runtime != &current || current.getTimer() < lastSeenMs) {
            tweens.clear();
            runtime = &current;
        }
        lastSeenMs = current.getTimer();
    }

    void schedule() {
        // Makes any tick still pending stale, so only the latest one scheduled acts, however often
        // animate is called in between.
        const uint64_t gen = ++generation;
        std::erase_if(tweens, [](const auto& t) { return t->_finished; });
        // With no tween left the ticking stops; the next animate call starts it again.
        if (tweens.empty()) return;
        Runtime& rt = Runtime::current();
        const uint64_t now = rt.getTimer();
        const double frameRate = rt.stage().frameRate();
        // One frame ahead, in whole milliseconds and at least 1: a frame rate of 60 gives 16.
        uint64_t due = now + static_cast<uint64_t>(std::max(1.0, std::floor(1000.0 / frameRate)));
        for (const auto& t : tweens) {
            const uint64_t end = t->_startMs + static_cast<uint64_t>(std::ceil(std::max(t->_durationMs, 0.0)));
            // A start or end that falls before the next frame pulls the tick forward. With now at
            // 96, a frame of 16 and a started tween ending at 100, the tick comes after 4 ms
            // instead of 16.
            const uint64_t boundary = t->_started ? end : t->_startMs;
            if (boundary > now) due = std::min(due, boundary);
        }
        rt.schedule(static_cast<uint32_t>(due - now), [gen] {
            Engine& engine = instance();
            if (gen != engine.generation) return;
            engine.tick();
        });
    }

    void tick() {
        bindToCurrentRuntime();
        const uint64_t now = Runtime::current().getTimer();
        // A completion may call animate, which changes the list, so the loop walks a copy. A tween
        // added that way waits for the next tick, and one killed meanwhile returns at once from
        // update.
        const auto snapshot = tweens;
        for (const auto& t : snapshot) t->update(now);
        schedule();
    }
};

void Tween::update(uint64_t nowMs) {
    if (_finished) return;
    // Must come before any get or set call: the accessors made by to hold a plain pointer to the
    // target.
    if (_target.expired()) {
        _finished = true;
        return;
    }
    if (nowMs < _startMs) return;
    if (!_started) {
        _started = true;
        _from.clear();
        // Read at the first update once the delay is over, not in animate, so changes made to the
        // target while waiting count. From here on _from runs parallel to _properties.
        for (const auto& p : _properties) _from.push_back(p.get());
    }
    const double elapsed = static_cast<double>(nowMs - _startMs);
    // A zero or negative duration is complete at its first update, which also avoids dividing by
    // zero.
    const double fraction = _durationMs <= 0 ? 1 : std::min(1.0, elapsed / _durationMs);
    // The easing is not asked at the end, so one that does not return 1 there still lands on the
    // target. Before that, from 10 to 20 over 200 ms with quadOut, 100 ms gives a fraction of 0.5,
    // eased to 0.75, and the value 17.5.
    const double eased = fraction >= 1 ? 1 : _easing(fraction);
    for (size_t i = 0; i < _properties.size(); ++i)
        _properties[i].set(_from[i] + (_properties[i].to - _from[i]) * eased);
    if (fraction >= 1) {
        // Set before the completion runs, so that isTweening no longer counts this tween there and
        // a new animate call leaves it alone.
        _finished = true;
        if (_onComplete) _onComplete();
    }
}

std::shared_ptr<Tween> Tween::animate(const std::shared_ptr<void>& target, std::vector<Property> properties,
                                 double durationMs, Options options) {
    Engine& engine = Engine::instance();
    engine.bindToCurrentRuntime();
    for (const auto& running : engine.tweens) {
        if (running->_targetKey != target.get() || running->_finished) continue;
        for (const auto& p : properties) {
            for (size_t i = 0; i < running->_properties.size(); ++i) {
                if (running->_properties[i].name != p.name) continue;
                running->_properties.erase(running->_properties.begin() + static_cast<std::ptrdiff_t>(i));
                // Keeps the start values aligned with the properties; before the start _from is
                // still empty and there is nothing to erase.
                if (running->_started) running->_from.erase(running->_from.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (running->_properties.empty()) running->_finished = true;
    }
    std::shared_ptr<Tween> tween(new Tween());
    tween->_target = target;
    tween->_targetKey = target.get();
    tween->_properties = std::move(properties);
    // A negative delay counts as none, and a fraction is rounded: 2.6 waits 3 ms.
    tween->_startMs = Runtime::current().getTimer() + static_cast<uint64_t>(std::max(0.0, std::round(options.delayMs)));
    // NaN would pass through the comparisons in update and reach the integer conversion in
    // schedule, so it becomes 0.
    tween->_durationMs = std::isnan(durationMs) ? 0 : durationMs;
    tween->_easing = options.easing ? std::move(options.easing) : Easing(&Easings::quadOut);
    tween->_onComplete = std::move(options.onComplete);
    engine.tweens.push_back(tween);
    engine.schedule();
    return tween;
}

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& target,
                                 const std::vector<std::pair<std::string, double>>& values, double durationMs,
                                 Options options) {
    using Getter = double (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(double);
    static const std::vector<std::tuple<std::string, Getter, Setter>> accessors = {
        {"x", &DisplayObject::x, &DisplayObject::setX},
        {"y", &DisplayObject::y, &DisplayObject::setY},
        {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
        {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
        {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    };
    // The accessors capture a plain pointer on purpose: a shared one stored in the tween would
    // keep the target alive, and _target would never expire.
    DisplayObject* node = target.get();
    std::vector<Property> properties;
    for (const auto& entry : values) {
        const auto& [name, value] = entry;
        auto found = std::find_if(accessors.begin(), accessors.end(),
                                  [&entry](const auto& accessor) { return std::get<0>(accessor) == entry.first; });
        // Thrown before animate is reached, so an unknown name leaves the tweens already running
        // untouched.
        if (found == accessors.end()) throw std::invalid_argument("no tweenable property \"" + name + "\"");
        const Getter get = std::get<1>(*found);
        const Setter set = std::get<2>(*found);
        properties.push_back({name, [node, get] { return (node->*get)(); }, [node, set](double v) { (node->*set)(v); },
                              value});
    }
    return animate(std::static_pointer_cast<void>(target), std::move(properties), durationMs, std::move(options));
}

void Tween::killTweensOf(const void* target) {
    // Only marks them, without changing the list, so a completion may call this during a tick.
    for (const auto& t : Engine::instance().tweens)
        if (t->_targetKey == target) t->_finished = true;
}

bool Tween::isTweening(const void* target) {
    const auto& tweens = Engine::instance().tweens;
    return std::any_of(tweens.begin(), tweens.end(),
                       [target](const auto& t) { return t->_targetKey == target && !t->_finished; });
}

bool Tween::anyRunning() {
    const Engine& engine = Engine::instance();
    // The list may still hold tweens of an earlier runtime until the next bindToCurrentRuntime;
    // those do not count.
    if (!Runtime::hasCurrent() || engine.runtime != &Runtime::current()) return false;
    return std::any_of(engine.tweens.begin(), engine.tweens.end(), [](const auto& t) { return !t->_finished; });
}

void Tween::kill() { _finished = true; }

}  // namespace platform
