/*
 * Lets a test read back, in order, the plays that reached the current sink.
 */
#pragma once

#include "platform/sound/AudioSink.hpp"

#include <string>
#include <vector>

namespace platform {

// A stand-in sink that remembers every play, installed while it lives.
class RecordingAudioSink final : public AudioSink {
public:
    struct Play {
        // A copy of the name, so the entry outlives the Sound.
        std::string sound;
        double startMs;
        double volume;
        double pan;
        bool operator==(const Play&) const = default;
    };

    RecordingAudioSink();
    ~RecordingAudioSink() override;
    // The installed pointer names this very object, so a copy would not be the sink.
    RecordingAudioSink(const RecordingAudioSink&) = delete;
    RecordingAudioSink& operator=(const RecordingAudioSink&) = delete;

    void play(const Sound& sound, double startMs, double volume, double pan) override;
    const std::vector<Play>& plays() const { return _plays; }
    void clear() { _plays.clear(); }

private:
    std::vector<Play> _plays;
};

}  // namespace platform
