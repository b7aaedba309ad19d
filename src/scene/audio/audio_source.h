#pragma once

#include "scene/audio/audio_clip.h"
#include "scene/objects/component.h"

namespace orbisk {

class AudioMixerGroup;
struct Playback;

/// Plays one clip at a time, in real time whatever the time scale. It is silent while it is disabled or its object is
/// inactive, and never starts by itself.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loop READ Loop WRITE SetLoop)
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)

public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_clip; }
    /// Another clip stops the sound.
    void SetClip(AudioClipPtr clip);

    /// Null stands for the master group.
    const AudioMixerGroup* Group() const { return m_group; }
    void SetGroup(const AudioMixerGroup* group);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    float Volume() const { return m_volume; }
    /// Held between 0 and 1.
    void SetVolume(float volume);

    /// Starts the clip from its beginning; a paused one goes on from where it was.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    void Pause();
    void UnPause();
    /// True from `Play` on, if there is a clip; false while paused.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void UpdatePlayback();

    AudioClipPtr m_clip;
    std::shared_ptr<Playback> m_playback;
    const AudioMixerGroup* m_group = nullptr;
    float m_volume = 1;
    bool m_loop = false;
};

} // namespace orbisk
