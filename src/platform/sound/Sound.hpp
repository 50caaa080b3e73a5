#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A short sound held as mono samples from -1 to 1, played through the installed AudioSink.
class Sound {
public:
    Sound(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    int sampleRate() const { return _sampleRate; }
    double lengthMs() const;

    // Plays from startMs on, at volume 0..1 and pan -1 (left) .. 1 (right); values out of range are
    // clamped. Never fails: without a sound device nothing is heard.
    void play(double startMs = 0, double volume = 1, double pan = 0) const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace platform
