/*
 * Produces frames of one uniform colour from a chain of one-shot runtime tasks. startCapture()
 * sets the first nominal time, scheduleFrame() books a single task, and captureFrame() works out
 * the colour, books the next task and then delivers the thumbnail. Jitter and noise draw from the
 * same generator, so the order of the draws is part of what a seed reproduces.
 */
#include "platform/camera/SyntheticCamera.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

SyntheticCamera::SyntheticCamera(Settings settings)
    : Camera({}, {160, 120, 15}), _settings(std::move(settings)), _random(_settings.seed) {}

// The pending task holds a bare pointer to this camera, so it is cancelled before the members go.
SyntheticCamera::~SyntheticCamera() { stopCapture(); }

void SyntheticCamera::requestPermission() {
    if (!_permissionAnswer) return;
    const bool granted = *_permissionAnswer;
    Runtime::current().post([this, granted] { setMuted(!granted); });
}

double SyntheticCamera::periodMs() const {
    const double rate = _settings.framesPerSecond.value_or(fps());
    // The floor on the rate keeps a zero or negative setting from dividing by zero; the longest
    // period is 100000 ms.
    return 1000.0 / std::max(rate, 0.01);
}

void SyntheticCamera::startCapture() {
    _nextNominalMs = static_cast<double>(Runtime::current().getTimer()) + _settings.phaseMs;
    scheduleFrame();
}

void SyntheticCamera::stopCapture() {
    if (_pending && Runtime::hasCurrent()) Runtime::current().cancel(*_pending);
    _pending.reset();
}

void SyntheticCamera::scheduleFrame() {
    const double period = periodMs();
    // At 15 frames per second the period is 66.7 ms, so jitter is capped near 32.3 ms and
    // neighbouring frames keep their order. Under a 2 ms period the cap is negative and no jitter
    // is drawn.
    const double jitter = std::min(_settings.jitterMs, period / 2 - 1);
    double dueMs = _nextNominalMs;
    if (jitter > 0) dueMs += std::uniform_real_distribution<double>(-jitter, jitter)(_random);
    // The nominal time advances without the jitter, so the random shifts do not add up.
    _nextNominalMs += period;
    Runtime& runtime = Runtime::current();
    const double delay = std::max(0.0, std::round(dueMs) - runtime.getTimer());
    _pending = runtime.schedule(static_cast<uint32_t>(delay), [this] { captureFrame(); });
}

void SyntheticCamera::captureFrame() {
    _pending.reset();
    const uint32_t now = Runtime::current().getTimer();
    MeanColour colour = colourAt(now);
    double offset = 0;
    if (_settings.noise > 0) offset += std::normal_distribution<double>(0, _settings.noise)(_random);
    if (movingAt(now)) {
        _swingUp = !_swingUp;
        offset += _swingUp ? _settings.motionSwing / 2 : -_settings.motionSwing / 2;
    }
    _current = {colour.red + offset, colour.green + offset, colour.blue + offset};
    ++_framesDelivered;
    _current.paint(_thumbnail);
    // Booked before the delivery, so that a stopCapture() made during it finds a task to cancel.
    scheduleFrame();
    frameDelivered(_thumbnail, now);
}

MeanColour SyntheticCamera::colourAt(uint32_t timeMs) const {
    if (!fingerOnLensAt(timeMs)) return _settings.ambientColour;
    const double pulse = _settings.pulseAmplitude *
                         std::sin(2 * std::numbers::pi * _settings.pulseRateBpm / 60.0 * timeMs / 1000.0);
    // At 75 beats per minute one wave lasts 800 ms and first peaks at 200 ms.
    const MeanColour& finger = _settings.fingerColour;
    return {finger.red + pulse, finger.green + pulse, finger.blue + pulse};
}

bool SyntheticCamera::fingerOnLensAt(uint32_t timeMs) const {
    bool onLens = _settings.fingerOnLens;
    uint32_t latest = 0;
    for (const auto& [atMs, placed] : _fingerChanges) {
        // Changes may be scripted out of time order; of two at the same time, the one added later
        // wins.
        if (atMs <= timeMs && atMs >= latest) {
            latest = atMs;
            onLens = placed;
        }
    }
    return onLens;
}

bool SyntheticCamera::movingAt(uint32_t timeMs) const {
    return std::any_of(_motions.begin(), _motions.end(),
                       [&](const auto& motion) { return motion.first <= timeMs && timeMs < motion.second; });
}

void SyntheticCamera::drawCurrentFrame(ArgbBitmap& target) const { _current.paint(target); }

}  // namespace platform
