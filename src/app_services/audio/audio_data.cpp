/*
 * Picks the recording for a language from three kinds of storage: one lazily loaded clip, a
 * searched list with an English fallback, and an array indexed by the language's enum value.
 */
#include "app_services/audio/audio_data.h"

#include "platform/log.h"

#include <utility>

namespace orbisk {
namespace {

// Gives a const or a mutable slot to match the array passed in, and null after logging if the
// language lies past its end.
template <class Clips>
auto* SlotOf(Clips& clips, SupportedLanguages language)
{
    const auto index = static_cast<std::size_t>(language);
    if (index >= clips.size())
        LogError(fmt::format("Language {} is not supported by AudioLibrary", EnumName(language)));
    return index < clips.size() ? &clips[index] : nullptr;
}

} // namespace

AudioClipPtr AudioDataSimple::ClipFor(SupportedLanguages)
{
    if (!Clip && !ClipPath.empty())
        Clip = AudioClip::Load(std::exchange(ClipPath, {}));
    return Clip;
}

AudioClipPtr AudioDataLocalized::TryGetLocalizedClip(SupportedLanguages language)
{
    // With only English listed, a request for Italian adds an Italian entry without a clip, skips
    // it for having none and returns the English clip. The next request finds that entry and adds
    // nothing.
    if (!TryGetLocalizedSubtitles(language))
        LocalizedClips.push_back({language, nullptr});
    for (const SupportedLanguages candidate : {language, SupportedLanguages::en}) {
        const auto found = std::ranges::find(LocalizedClips, candidate, &LocalizedData::Language);
        if (found != LocalizedClips.end() && found->Clip)
            return found->Clip;
    }
    return nullptr;
}

bool AudioDataLocalized::TryGetLocalizedSubtitles(SupportedLanguages language) const
{
    return std::ranges::count(LocalizedClips, language, &LocalizedData::Language) > 0;
}

AudioClipPtr AudioData::GetLocalizedClip(SupportedLanguages language) const
{
    const AudioClipPtr* slot = SlotOf(m_clips, language);
    return slot ? *slot : nullptr;
}

void AudioData::SetLocalizedClip(AudioClipPtr clip, SupportedLanguages language)
{
    if (AudioClipPtr* slot = SlotOf(m_clips, language))
        *slot = std::move(clip);
}

} // namespace orbisk
