/*
 * Brings the numbers of a play into range and passes them to the current sink.
 */
#include "platform/sound/Sound.hpp"

#include "platform/sound/AudioSink.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// A rate below 1 becomes 1, so lengthMs never divides by zero.
Sound::Sound(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(std::max(sampleRate, 1)) {}

double Sound::lengthMs() const { return static_cast<double>(_samples.size()) * 1000.0 / _sampleRate; }

void Sound::play(double startMs, double volume, double pan) const {
    // NaN is caught first, because std::clamp would not bring it into range.
    const auto clean = [](double v, double low, double high, double fallback) {
        return std::isnan(v) ? fallback : std::clamp(v, low, high);
    };
    AudioSink::current().play(*this, clean(startMs, 0, lengthMs(), 0), clean(volume, 0, 1, 1), clean(pan, -1, 1, 0));
}

}  // namespace platform
