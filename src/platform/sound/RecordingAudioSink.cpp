/*
 * Makes itself the current sink and notes down each play it receives.
 */
#include "platform/sound/RecordingAudioSink.hpp"

#include "platform/sound/Sound.hpp"

namespace platform {

RecordingAudioSink::RecordingAudioSink() { AudioSink::install(this); }

RecordingAudioSink::~RecordingAudioSink() {
    // A sink installed after this one stays in place.
    if (&AudioSink::current() == this) AudioSink::install(nullptr);
}

void RecordingAudioSink::play(const Sound& sound, double startMs, double volume, double pan) {
    _plays.push_back({sound.name(), startMs, volume, pan});
}

}  // namespace platform
