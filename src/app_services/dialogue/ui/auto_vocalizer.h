#pragma once

#include "app_services/dialogue/runner/dialogue_listener.h"
#include "scene/audio/audio_clip.h"
#include "scene/objects/component.h"

namespace orbisk {

class AudioSource;

/// Plays the recorded voice of each line, in the language of the options: the packaged sound
/// `<BasePathForSounds>/<language>/<entry title>`, else the English one. When the voice is over, and `DelayAfterVoice`
/// later (or `VoicelessDelay` after a line without one), it tells the dialogue manager "VocalizationComplete". Every
/// vocalizer shares one voice, so a new line cuts the last. Put it on the dialogue manager's object or within it.
class AutoVocalizer : public Component, public IDialogueListener {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, Disabled)
    /// Tells its own object "TalkingFaceStartTalk" and "TalkingFaceStopTalk", for a face that moves its mouth.
    AUTHORED(bool, TryUseTalkingFaceCrutch)
    AUTHORED(bool, StopVoiceOnDialogueQuit, true)
    AUTHORED(bool, StopVoiceOnResponseMenu, true)
    AUTHORED(float, VoicelessDelay, 3)
    AUTHORED(float, DelayAfterVoice, 0.25F)
    AUTHORED(bool, ShowDebugLog)
    AUTHORED(bool, ShowErrors, true)
    AUTHORED_TEXT(BasePathForSounds, "Voiceovers")
    /// Such a vocalizer keeps to its own path, and takes no part in the shared one, nor in stopping on continue.
    AUTHORED(bool, UseThisPathEverywhere)
    AUTHORED(bool, IgnoreStartDialogueEntry, true)
    AUTHORED(bool, PreloadAllVoicesInAdvance)

    void OnConversationLine(const Subtitle& subtitle) override;
    void OnConversationEnd() override;

    /// Voices "<key>_<language>" without the English fall-back; an empty language is the current one.
    void ManuallyInvokeVocalization(const std::string& key, std::string language = {});
    static void InterruptAllVocalizations();
    static void InterruptVocalizationsOnContinueToResponseMenu();
    static void StopCurrentlyPlayingSound();
    static std::string GetLanguage();
    static std::vector<AutoVocalizer*> AllAutoVocalizers();
    /// The clip cached under "<title>_<code>", loading it first if needed; null without one.
    AudioClipPtr GetAudioClipByEntryTitle(const std::string& fullKey);
    static std::string PathOf(const std::string& basePath, const std::string& langKey, const std::string& phraseKey);

    bool IsCompletionPrimed() const { return m_completionPrimed; }
    void TalkingFaceTalk(bool talk);

private:
    void Start() override;
    void Update() override;
    void Vocalize(const AudioClipPtr& clip, const std::string& keyName);
    void PrimeCompletion(const AudioClipPtr& clip);
    void PreLoad(const std::string& singleFullKey);
    void LoadClip(const std::string& title, const std::string& code);

    Seconds m_lastInvocationTime{-1};
    bool m_completionPrimed = false;
    Seconds m_willTriggerCompletion{};
};

} // namespace orbisk
