/*
 * Mixes the playing sounds into blocks of float samples. Add queues a playback, Render adds the
 * unpaused tracks into a block, and FollowClock, on the frame's input phase, removes ended tracks
 * and, while there is no output, moves unpaused ones on by the clock so that they can still end.
 * One mutex guards the track list; group levels are set without it.
 */
#include "scene/audio/audio_mixer.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"

namespace orbisk {
namespace {

constexpr float FULL_SCALE = 32768;

/// Written so that a stored value that is not a number gives silence.
float GainOfDecibels(float decibels)
{
    // 0 decibels give a gain of 1 and anything above is capped there; -20, if above the silent
    // limit, gives 0.1.
    return decibels > AudioMixer::SILENT_DECIBELS ? std::pow(10.0F, std::min(decibels, 0.0F) / 20) : 0;
}

template <class Groups>
auto* Named(Groups& groups, std::string_view name)
{
    const auto found = std::ranges::find(groups, name, &AudioMixerGroup::Name);
    return found != groups.end() ? &*found : nullptr;
}

} // namespace

AudioMixer& AudioMixer::Instance()
{
    return Runtime::Get<AudioMixer>();
}

void AudioMixer::AfterConstruction()
{
    MainLoop::Instance().On(FramePhase::Input).Add(this, &AudioMixer::FollowClock);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const
{
    return Named(m_groups, name);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels)
{
    AudioMixerGroup* group = Named(m_groups, name);
    if (group)
        group->m_decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const
{
    const AudioMixerGroup* group = FindGroup(name);
    return group ? std::optional(group->m_decibels.load()) : std::nullopt;
}

void AudioMixer::Add(std::shared_ptr<Playback> playback)
{
    const std::scoped_lock lock(m_mutex);
    m_tracks.push_back({std::move(playback), Clock::Instance().Elapsed()});
}

void AudioMixer::Render(std::span<float> output, int sampleRate)
{
    std::ranges::fill(output, 0.0F);
    const std::scoped_lock lock(m_mutex);
    for (Track& track : m_tracks) {
        if (!track.playback->isPaused)
            track.MixInto(output, sampleRate, GainOf(*track.playback));
    }
    // Clamped after the whole sum, as two tracks at 0.8 can reach 1.6.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

void AudioMixer::FollowClock()
{
    const Seconds now = Clock::Instance().Elapsed();
    const Seconds before = std::exchange(m_lastFrame, now);
    const std::scoped_lock lock(m_mutex);
    for (Track& track : m_tracks) {
        // A track added since the last frame counts only from then: with frames at 10.00 and 10.02
        // and an addition at 10.01, a 44100 Hz clip moves 441 samples.
        if (!m_hasOutput && !track.playback->isPaused)
            track.Advance((now - std::max(before, track.addedAt)).count() * track.playback->clip->sampleRate);
    }
    // Here, so that the output's thread never frees a clip.
    std::erase_if(m_tracks, [](const Track& track) { return track.playback->hasEnded.load(); });
}

float AudioMixer::GainOf(const Playback& playback) const
{
    const AudioMixerGroup& master = m_groups.front();
    const AudioMixerGroup* group = playback.group;
    // The first group is the master. Its gain is applied below to every playback, so one placed in
    // it must not get it twice.
    const float groupGain = group && group != &master ? GainOfDecibels(group->m_decibels) : 1;
    return playback.volume * groupGain * GainOfDecibels(master.m_decibels);
}

void AudioMixer::Track::Advance(double samples)
{
    const auto length = static_cast<double>(playback->clip->samples.size());
    position += samples;
    if (position < length)
        return;
    // The remainder keeps the loop in time: position 250 in a loop of 100 samples goes on at 50.
    if (playback->loop)
        position = std::fmod(position, length);
    else
        playback->hasEnded = true;
}

void AudioMixer::Track::MixInto(std::span<float> output, int sampleRate, float newGain)
{
    const std::span<const std::int16_t> samples = playback->clip->samples;
    // A 22050 Hz clip in a 44100 Hz output moves 0.5 a step, so positions can fall between two
    // samples.
    const double step = static_cast<double>(playback->clip->sampleRate) / sampleRate;
    // A loop blends its last sample into its first, other sounds into silence.
    const float afterLast = playback->loop ? samples.front() : 0;

    // A change of volume is spread over the block, as a sudden one would crackle.
    float level = gain.value_or(newGain);
    const float levelStep = (newGain - level) / static_cast<float>(output.size());
    gain = newGain;

    for (float& sum : output) {
        // Checked before reading, as the last Advance may have left the position past the end.
        if (playback->hasEnded)
            return;
        const auto index = static_cast<std::size_t>(position);
        const float here = samples[index];
        const float next = index + 1 < samples.size() ? samples[index + 1] : afterLast;
        level += levelStep;
        sum += (here + (next - here) * static_cast<float>(position - static_cast<double>(index))) * level / FULL_SCALE;
        Advance(step);
    }
}

} // namespace orbisk
