#pragma once

#include "platform/sound/AudioSink.hpp"

#include <memory>

namespace platform {

// Plays sounds on the default audio output through Qt Multimedia, each play mixed to stereo with its
// volume and pan. Without an output device plays are dropped (the trace says so once). Installed
// while it lives; needs the Qt application object.
class QtAudioSink final : public AudioSink {
public:
    QtAudioSink();
    ~QtAudioSink() override;
    QtAudioSink(const QtAudioSink&) = delete;
    QtAudioSink& operator=(const QtAudioSink&) = delete;

    void play(const Sound& sound, double startMs, double volume, double pan) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
