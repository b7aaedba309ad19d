#pragma once

#include "app_services/options/supported_languages.h"
#include "scene/audio/audio_clip.h"

#include <array>

namespace orbisk {

class AudioMixerGroup;

/// An entry of the audio library.
struct AudioDataObject {
    virtual ~AudioDataObject() = default;

    /// What to play in that language; may be null.
    virtual AudioClipPtr ClipFor(SupportedLanguages language) = 0;

    std::string Tag;
    /// In lower case.
    std::string Key;
    const AudioMixerGroup* Chanel = nullptr;
};

struct AudioDataSimple : AudioDataObject {
    /// Reads the packaged sound at `ClipPath` the first time it is asked for, should `Clip` be unset: a sound that is
    /// never played is never read.
    AudioClipPtr ClipFor(SupportedLanguages) override;

    AudioClipPtr Clip;
    /// Cleared once it has been read, whether or not there was a sound to read.
    std::string ClipPath;
};

struct AudioDataLocalized : AudioDataObject {
    struct LocalizedData {
        SupportedLanguages Language{};
        AudioClipPtr Clip;
    };

    AudioClipPtr ClipFor(SupportedLanguages language) override { return TryGetLocalizedClip(language); }

    /// Falls back on the English clip. A language that is not listed is added, without a clip.
    virtual AudioClipPtr TryGetLocalizedClip(SupportedLanguages language);
    /// Whether the language is listed.
    virtual bool TryGetLocalizedSubtitles(SupportedLanguages language) const;

    std::vector<LocalizedData> LocalizedClips;
};

/// The recordings of one spoken line.
class AudioData {
public:
    /// Both log an error for Arabic, which has no place here.
    AudioClipPtr GetLocalizedClip(SupportedLanguages language) const;
    void SetLocalizedClip(AudioClipPtr clip, SupportedLanguages language);

    std::string Tag;
    std::string Key;
    AudioClipPtr UnlocalizedClip;
    const AudioMixerGroup* Chanel = nullptr;

private:
    std::array<AudioClipPtr, static_cast<std::size_t>(SupportedLanguages::it) + 1> m_clips;
};

} // namespace orbisk
