/*
 * Hands out the sink that sounds play through, with a silent one while none is installed, so
 * callers need no null check.
 */
#include "platform/sound/AudioSink.hpp"

namespace platform {

namespace {
class SilentAudioSink final : public AudioSink {
public:
    void play(const Sound&, double, double, double) override {}
};

AudioSink* installed = nullptr;
}  // namespace

AudioSink& AudioSink::current() {
    static SilentAudioSink silence;
    return installed ? *installed : silence;
}

void AudioSink::install(AudioSink* sink) { installed = sink; }

}  // namespace platform
