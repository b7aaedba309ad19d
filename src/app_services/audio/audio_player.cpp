/*
 * Plays sounds by key or clip and tracks the sources that it creates for them. A play by key looks
 * up the entry, takes a new or given source, sets clip and group and starts it; a play by clip
 * skips the look-up. New sources enter one list held by the runtime, and pausing or resuming in
 * bulk, listing and cleaning up all work on that list. A source given by the caller is not added
 * to it. Plays also sweep out finished sources, so a paused one survives only through its flag in
 * the list.
 */
#include "app_services/audio/audio_player.h"

#include "app_services/audio/aldb.h"
#include "app_services/options/game_options.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/audio/audio_mixer.h"
#include "scene/stage/scene.h"

namespace orbisk::AudioPlayer {
namespace {

struct OwnSource {
    Ref<AudioSource> source;
    /// Otherwise its object was made for it, and goes with it.
    bool hasEmitter = false;
    // Keeps CleanUp from destroying the source, whatever IsPlaying says of it.
    bool isPaused = false;
};

using Selection = std::function<bool(const AudioSource&)>;

std::vector<OwnSource>& OwnSources()
{
    auto& sources = Runtime::Get<std::vector<OwnSource>>();
    // Entries whose source is gone are dropped on each access, so callers may dereference every
    // source they get. This shifts the elements: don't call it again while looping over the
    // result.
    std::erase_if(sources, [](const OwnSource& own) { return !own.source; });
    return sources;
}

AudioSource& CreateSoundSource(std::string_view name, SceneObject* emitter)
{
    // The number is the count of tracked sources: with three in the list, "click" gives an object
    // "click3". Names can recur once the count has dropped.
    SceneObject& object =
        emitter ? *emitter
                : SceneObject::Create(fmt::format("{}{}", name, OwnSources().size()), Scene::Instance().Root());
    auto& source = object.AddComponent<AudioSource>();
    OwnSources().push_back({&source, emitter != nullptr});
    return source;
}

Ref<AudioSource> PlayOn(AudioSource& source, AudioClipPtr clip, const AudioMixerGroup* chanel)
{
    source.SetClip(std::move(clip));
    source.SetGroup(chanel);
    source.Play();
    return &source;
}

std::shared_ptr<AudioDataObject> LookUp(std::string_view key, const ALDB* library)
{
    if (!library)
        library = ALDB::Instance().get();
    // Without any library the result is null and nothing is logged, as the log levels belong to
    // the library.
    if (!library)
        return nullptr;
    if (key.empty()) {
        if (library->Logs(LogLevels::Error))
            LogError("Key cannot be null!");
        return nullptr;
    }
    auto entry = library->GetData(key);
    if (!entry && library->Logs(LogLevels::Warning))
        LogWarning(fmt::format("AudioData with key '{}' not found.", key));
    return entry;
}

Ref<AudioSource> PlayEntry(AudioSource& source, AudioDataObject& entry, std::optional<SupportedLanguages> language)
{
    // The options are read at the moment of the play, and only if no language was passed.
    return PlayOn(source, entry.ClipFor(language ? *language : GameOptions::CurrentOptionsData().Language()),
                  entry.Chanel);
}

// The reference and the key are taken by value because the task runs on over later frames, when
// the caller's string may be gone.
Task Fade(Ref<AudioSource> old, std::string nextKey, Seconds duration)
{
    const Ref<AudioSource> next = Play(nextKey);
    if (!next)
        co_return;

    const float volume = old->Volume();
    for (float progress = 0; progress < 1;) {
        // With a duration of 2 s and a frame of 0.5 s each step is 0.25, so the fade takes four
        // steps. A duration of zero or less finishes in one step and avoids the division.
        const double step = duration > 0s ? MainLoop::Instance().DeltaTime() / duration : 1;
        // The cap makes the last step land on exactly 1. From a volume of 0.8, progress 0.25 gives
        // 0.6 for the old sound and 0.2 for the next, which ends at 0.8.
        progress = std::min(progress + static_cast<float>(step), 1.0F);
        // Either source can vanish during a wait, so both are checked anew in each step.
        if (old)
            old->SetVolume((1 - progress) * volume);
        if (next)
            next->SetVolume(progress * volume);
        co_await NextFrame();
    }
    // Any other runs out by itself.
    if (old && old->Loop())
        old->Stop();
    CleanUp();
}

void MarkPaused(const AudioSource& source, bool isPaused)
{
    for (OwnSource& own : OwnSources()) {
        if (own.source == &source)
            own.isPaused = isPaused;
    }
}

void PauseSelected(const Selection& isSelected)
{
    // Only sources that are playing get the flag, so a later resume does not restart sounds that
    // had already ended.
    for (OwnSource& own : OwnSources()) {
        if (own.source->IsPlaying() && isSelected(*own.source)) {
            own.source->Pause();
            own.isPaused = true;
        }
    }
}

void ResumeSelected(const Selection& isSelected)
{
    // The flag is shared with Pause, so this also resumes sources that were paused one by one.
    for (OwnSource& own : OwnSources()) {
        if (own.isPaused && isSelected(*own.source)) {
            own.source->Play();
            own.isPaused = false;
        }
    }
}

bool Any(const AudioSource&)
{
    return true;
}

Selection InGroup(std::string_view name)
{
    // The name is only viewed, not copied: the selection must be used before the caller's string
    // ends. A source without a group never matches.
    return [name](const AudioSource& source) { return source.Group() && source.Group()->Name() == name; };
}

Selection InGroup(const AudioMixerGroup& group)
{
    // Compares addresses, so another group of the same name does not match.
    return [&group](const AudioSource& source) { return source.Group() == &group; };
}

} // namespace

Ref<AudioSource> Play(std::string_view key, SceneObject* emitter, std::optional<SupportedLanguages> language,
                      const ALDB* library)
{
    CleanUp();
    const auto entry = LookUp(key, library);
    // The source is created only once the entry is found, so a failed look-up leaves no empty
    // object in the scene.
    return entry ? PlayEntry(CreateSoundSource(entry->Key, emitter), *entry, language) : nullptr;
}

Ref<AudioSource> Play(std::string_view key, SupportedLanguages language)
{
    return Play(key, nullptr, language);
}

Ref<AudioSource> Play(AudioSource* source, std::string_view key, std::optional<SupportedLanguages> language,
                      const ALDB* library)
{
    if (!source)
        return Play(key, nullptr, language, library);
    const auto entry = LookUp(key, library);
    const Ref<AudioSource> playing = entry ? PlayEntry(*source, *entry, language) : nullptr;
    // Afterwards: the source may be a finished one of ours, which would be taken for litter.
    CleanUp();
    return playing;
}

Ref<AudioSource> Play(AudioClipPtr clip, const AudioMixerGroup* chanel)
{
    CleanUp();
    return clip ? PlayOn(CreateSoundSource(clip->name, nullptr), clip, chanel) : nullptr;
}

void CrossFade(Behaviour& routineHost, AudioSource& source, std::string_view nextKey, Seconds duration)
{
    const auto library = ALDB::Instance();
    // Fade plays the next sound first, and that play cleans up: a silent source of the player's
    // own would be destroyed before it could fade. The key is checked so that an unknown one does
    // not start the source.
    if (!source.IsPlaying() && library && library->GetData(nextKey))
        source.Play();
    routineHost.StartTask(Fade(&source, std::string(nextKey), duration));
}

AudioSource& Pause(AudioSource& source)
{
    // A source that is not in the list is still paused; it just has no flag to set.
    MarkPaused(source, true);
    source.Pause();
    return source;
}

AudioSource& UnPause(AudioSource& source)
{
    MarkPaused(source, false);
    source.UnPause();
    return source;
}

void PauseAllSources()
{
    PauseSelected(Any);
}

void PauseAllSources(std::string_view chanelName)
{
    PauseSelected(InGroup(chanelName));
}

void PauseAllSources(const AudioMixerGroup& chanel)
{
    PauseSelected(InGroup(chanel));
}

void UnpauseAllSources()
{
    ResumeSelected(Any);
}

void UnpauseAllSources(std::string_view chanelName)
{
    ResumeSelected(InGroup(chanelName));
}

void UnpauseAllSources(const AudioMixerGroup& chanel)
{
    ResumeSelected(InGroup(chanel));
}

std::vector<Ref<AudioSource>> AudioSources()
{
    CleanUp();
    std::vector<Ref<AudioSource>> sources;
    // Two passes put the sources without an emitter first and keep the order of creation within
    // both halves.
    for (const bool withEmitter : {false, true}) {
        for (const OwnSource& own : OwnSources()) {
            if (own.hasEmitter == withEmitter)
                sources.push_back(own.source);
        }
    }
    return sources;
}

void CleanUp()
{
    for (const OwnSource& own : OwnSources()) {
        if (own.isPaused || own.source->IsPlaying())
            continue;
        // An emitter is the caller's object, so only the source is removed from it.
        if (own.hasEmitter)
            own.source->Destroy();
        else
            own.source->Object().Destroy();
    }
}

} // namespace orbisk::AudioPlayer
