/*
 * Steers a sound through a `Playback` that it shares with the mixer, copying its own settings into
 * it whenever they change. A fresh start makes a new `Playback`; stopping marks the old one as
 * ended and lets go of it, so later settings no longer reach it.
 */
#include "scene/audio/audio_source.h"

#include "scene/audio/audio_mixer.h"

namespace orbisk {

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip != m_clip)
        Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetGroup(const AudioMixerGroup* group)
{
    m_group = group;
    UpdatePlayback();
}

void AudioSource::SetLoop(bool loop)
{
    m_loop = loop;
    UpdatePlayback();
}

void AudioSource::SetVolume(float volume)
{
    // NaN fails the comparison and so becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.0F) : 0;
    UpdatePlayback();
}

void AudioSource::Play()
{
    if (m_playback && m_playback->isPaused && !m_playback->hasEnded)
        return UnPause();

    Stop();
    if (!IsRunning() || !m_clip || m_clip->samples.empty())
        return;
    m_playback = std::make_shared<Playback>();
    m_playback->clip = m_clip;
    // The settings go in before `Add`, so the mixer never sees this sound with the defaults.
    UpdatePlayback();
    AudioMixer::Instance().Add(m_playback);
}

void AudioSource::Stop()
{
    if (const auto playback = std::exchange(m_playback, nullptr))
        playback->hasEnded = true;
}

void AudioSource::Pause()
{
    if (m_playback)
        m_playback->isPaused = true;
}

void AudioSource::UnPause()
{
    if (m_playback)
        m_playback->isPaused = false;
}

bool AudioSource::IsPlaying() const
{
    return m_playback && !m_playback->isPaused && !m_playback->hasEnded;
}

void AudioSource::UpdatePlayback()
{
    if (!m_playback)
        return;
    m_playback->group = m_group;
    m_playback->volume = m_volume;
    m_playback->loop = m_loop;
}

} // namespace orbisk
