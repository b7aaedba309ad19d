/*
 * Carries the mixer's sound to the default audio device on a dedicated thread. The constructor
 * picks the device and starts the thread, where `PlayOn` lets a sink pull from a `MixerStream`;
 * each read becomes one `Render` call. An event loop keeps this going until the destructor quits
 * it or the sink stops. The mixer is told that it has an output just while that loop runs.
 */
#include "scene/audio/audio_output.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "scene/audio/audio_mixer.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>

namespace orbisk {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// Long enough for a busy computer, and short enough for a click to be heard as the finger lifts.
constexpr std::chrono::microseconds BUFFER = 100ms;

/// The mixer as an endless stream of 16-bit samples, the same on every channel.
class MixerStream final : public QIODevice {
public:
    MixerStream(AudioMixer& mixer, const QAudioFormat& format) : m_mixer(mixer), m_format(format)
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // The stream has no end, so it reports one buffer's worth: at 44100 Hz in stereo, 100 ms is
    // 4410 frames of 4 bytes, or 17640.
    qint64 bytesAvailable() const override { return m_format.bytesForDuration(BUFFER.count()); }

private:
    qint64 readData(char* data, qint64 size) override
    {
        // One level for each whole frame: 4096 bytes of 16-bit stereo ask for 1024 levels.
        m_block.resize(size / m_format.bytesPerFrame());
        m_mixer.Render(m_block, m_format.sampleRate());
        char* next = data;
        for (const float level : m_block) {
            // The cast drops the fraction, so a level of 0.5 becomes 16383.
            const auto sample = static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max());
            for (int channel = 0; channel < m_format.channelCount(); ++channel, next += sizeof sample)
                std::memcpy(next, &sample, sizeof sample);
        }
        return next - data;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    AudioMixer& m_mixer;
    const QAudioFormat m_format;
    std::vector<float> m_block;
};

QAudioFormat FormatFor(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(2);
    // The fallback changes the rate and the channels but keeps Int16, the one sample type that
    // `readData` writes.
    if (!device.isFormatSupported(format)) {
        format.setSampleRate(device.preferredFormat().sampleRate());
        format.setChannelCount(device.preferredFormat().channelCount());
    }
    return format;
}

/// Returns when the thread is told to quit, or the device stops.
void PlayOn(const QAudioDevice& device, AudioMixer& mixer)
{
    const QAudioFormat format = FormatFor(device);
    MixerStream stream(mixer, format);
    QEventLoop loop;
    // Declared after the stream and the loop, so it is destroyed before them, while what it reads
    // from still exists.
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BUFFER.count()));
    sink.start(&stream);

    const auto hasStopped = [&sink] { return sink.state() == QAudio::StoppedState; };
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&] {
        if (hasStopped())
            loop.quit();
    });
    // A sink that failed to start has already stopped, and no later state change would end the
    // loop.
    if (!hasStopped()) {
        mixer.SetHasOutput(true);
        loop.exec();
        mixer.SetHasOutput(false);
    }
    if (hasStopped())
        LogWarning("The audio device has failed; going on in silence");
}

} // namespace

AudioOutput::AudioOutput() : m_mixer(Runtime::GetShared<AudioMixer>())
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        LogInfo("There is no audio device; running in silence");
        return;
    }
    m_thread.reset(QThread::create([device, mixer = m_mixer] { PlayOn(device, *mixer); }));
    m_thread->start(QThread::HighPriority);
}

AudioOutput::~AudioOutput()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // The thread has to finish before `m_thread` deletes it, since Qt does not allow a running
    // QThread to be destroyed.
    m_thread->wait();
}

} // namespace orbisk
