#pragma once

#include "app_services/options/supported_languages.h"
#include "scene/audio/audio_source.h"

namespace orbisk {
class ALDB;
}

/// Plays the sounds of the audio library. Main thread only.
///
/// It owns the sources that it makes, and destroys them once they are neither playing nor paused through it: keep a
/// `Ref`. A play gives null, and logs, for a key that is empty or unknown. The language is that of the options and the
/// library the shared one, unless others are given.
namespace orbisk::AudioPlayer {

/// On a new source, which is added to `emitter`, or else gets a scene object of its own.
Ref<AudioSource> Play(std::string_view key, SceneObject* emitter = nullptr,
                      std::optional<SupportedLanguages> language = {}, const ALDB* library = nullptr);
Ref<AudioSource> Play(std::string_view key, SupportedLanguages language);
/// On `source`, which stays the caller's; on a new one if that is null.
Ref<AudioSource> Play(AudioSource* source, std::string_view key, std::optional<SupportedLanguages> language = {},
                      const ALDB* library = nullptr);
Ref<AudioSource> Play(AudioClipPtr clip, const AudioMixerGroup* chanel);

/// Fades `source` out and the sound `nextKey` in, as a task of `routineHost`. An unknown key leaves `source` alone.
void CrossFade(Behaviour& routineHost, AudioSource& source, std::string_view nextKey, Seconds duration);

AudioSource& Pause(AudioSource& source);
AudioSource& UnPause(AudioSource& source);
void PauseAllSources();
void PauseAllSources(std::string_view chanelName);
void PauseAllSources(const AudioMixerGroup& chanel);
void UnpauseAllSources();
void UnpauseAllSources(std::string_view chanelName);
void UnpauseAllSources(const AudioMixerGroup& chanel);

/// The player's sources after a clean-up: first those without an emitter.
std::vector<Ref<AudioSource>> AudioSources();
/// Has the finished sources destroyed at the end of the frame. Every play does so too.
void CleanUp();

} // namespace orbisk::AudioPlayer
