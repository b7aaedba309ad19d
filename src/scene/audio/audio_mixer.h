#pragma once

#include "platform/runtime/owner.h"
#include "scene/audio/audio_clip.h"

#include <array>
#include <atomic>
#include <span>

namespace orbisk {

/// Sounds that share a volume.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

private:
    friend class AudioMixer;

    std::string m_name;
    std::atomic<float> m_decibels = 0;
};

/// One sound on its way through the mixer. The main thread may set the atomic members at any time.
struct Playback {
    AudioClipPtr clip;
    std::atomic<const AudioMixerGroup*> group = nullptr;
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> isPaused = false;
    /// Set by the mixer at the end of the clip, or by whoever stops the sound.
    std::atomic<bool> hasEnded = false;
};

/// Adds up what is playing. Its groups are "SFX", "Music" and "Voice", all within "Master".
///
/// An output device pulls the sound through `Render`, on a thread of its own. While there is none, the clock moves the
/// sounds on in silence, so they start and end as they would otherwise. Everything else is for the main thread.
class AudioMixer : public Owner {
public:
    static constexpr float SILENT_DECIBELS = -80;

    static AudioMixer& Instance();

    /// Null for an unknown name.
    const AudioMixerGroup* FindGroup(std::string_view name) const;

    /// A group's volume, in decibels. False, or nothing, for an unknown group.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    /// Plays it until it has ended. Its clip must not be empty.
    void Add(std::shared_ptr<Playback> playback);

    /// Fills `output` with the next samples.
    void Render(std::span<float> output, int sampleRate);
    /// Whether something calls `Render`. Safe on any thread.
    void SetHasOutput(bool hasOutput) { m_hasOutput = hasOutput; }

private:
    struct Track {
        std::shared_ptr<Playback> playback;
        Seconds addedAt{};
        /// In samples of the clip.
        double position = 0;
        /// As at the end of the last block.
        std::optional<float> gain;

        void Advance(double samples);
        void MixInto(std::span<float> output, int sampleRate, float newGain);
    };

    void AfterConstruction() override;
    void FollowClock();
    float GainOf(const Playback& playback) const;

    std::array<AudioMixerGroup, 4> m_groups{AudioMixerGroup("Master"), AudioMixerGroup("SFX"), AudioMixerGroup("Music"),
                                            AudioMixerGroup("Voice")};
    std::atomic<bool> m_hasOutput = false;
    Seconds m_lastFrame{};
    std::mutex m_mutex;
    std::vector<Track> m_tracks;
};

} // namespace orbisk
