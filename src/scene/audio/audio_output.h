#pragma once

#include <QThread>

#include <memory>

namespace orbisk {

class AudioMixer;

/// Sends the mixer's sound to the system's default device for as long as it exists. It has a thread of its own, so a
/// slow frame is not heard. With no device, or once the device has failed, the mixer runs in silence.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

private:
    std::shared_ptr<AudioMixer> m_mixer;
    std::unique_ptr<QThread> m_thread;
};

} // namespace orbisk
