/*
 * Turns each play into its own stereo 16-bit buffer and QAudioSink. play checks the default
 * device, mixes the samples from startMs onward with a gain for each side, then starts a sink that
 * reads from the buffer, and removes both once the sink falls idle or stops.
 */
#include "platform/qt/sound/QtAudioSink.hpp"

#include "platform/sound/Sound.hpp"
#include "platform/trace/Trace.hpp"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace platform {

struct QtAudioSink::Impl {
    // Parent of the buffers and sinks, so those still playing go when this object does.
    QObject owner;
    bool warned = false;
};

QtAudioSink::QtAudioSink() : _impl(std::make_unique<Impl>()) { AudioSink::install(this); }

QtAudioSink::~QtAudioSink() {
    // A sink installed after this one stays in place.
    if (&AudioSink::current() == this) AudioSink::install(nullptr);
}

void QtAudioSink::play(const Sound& sound, double startMs, double volume, double pan) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!_impl->warned) Trace::line("sound: no audio output device, sounds are not played");
        _impl->warned = true;
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate());
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        Trace::line("sound: the output device refuses the format of \"" + sound.name() + "\"");
        return;
    }
    // Pan only lowers the far side: 0.5 gives left half the volume and right all of it.
    const double left = volume * std::min(1.0, 1.0 - pan), right = volume * std::min(1.0, 1.0 + pan);
    const auto& samples = sound.samples();
    // 500 ms at 44100 Hz skips 22050 samples; a start past the end leaves none.
    const size_t first = std::min(samples.size(), static_cast<size_t>(startMs * sound.sampleRate() / 1000.0));
    QByteArray pcm;
    pcm.resize(static_cast<qsizetype>((samples.size() - first) * 2 * sizeof(int16_t)));
    auto* out = reinterpret_cast<int16_t*>(pcm.data());
    for (size_t i = first; i < samples.size(); ++i) {
        const double s = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767;
        *out++ = static_cast<int16_t>(std::lround(s * left));
        *out++ = static_cast<int16_t>(std::lround(s * right));
    }
    auto* buffer = new QBuffer(&_impl->owner);
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    auto* output = new QAudioSink(device, format, &_impl->owner);
    QObject::connect(output, &QAudioSink::stateChanged, output, [output, buffer](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
        // stop() changes the state again, so the handler is cut off first; deletion waits because
        // the sink is still emitting its signal.
        output->disconnect();
        output->stop();
        output->deleteLater();
        buffer->deleteLater();
    });
    output->start(buffer);
}

}  // namespace platform
