#pragma once

namespace platform {

class Sound;

// Where sounds are played. The backend installs the device's sink; without one, sounds are silent.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // startMs, volume and pan arrive clamped to the sound's length, 0..1 and -1..1.
    virtual void play(const Sound& sound, double startMs, double volume, double pan) = 0;

    static AudioSink& current();
    // Not owned; nullptr brings back silence.
    static void install(AudioSink* sink);
};

}  // namespace platform
