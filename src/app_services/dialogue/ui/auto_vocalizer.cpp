/*
 * Finds the recorded clip for a conversation line, plays it, and sends the completion message once
 * it is over. A line goes from OnConversationLine through the clip cache to Vocalize, and
 * PrimeCompletion sets the time after which Update may report the end. The cache, the base path,
 * the list of vocalizers and the one playing source are shared, while the completion flag and time
 * belong to each vocalizer. Clips are loaded on request, for which a dialogue manager with a
 * database must exist.
 */
#include "app_services/dialogue/ui/auto_vocalizer.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/ui/dialogue_helpers.h"
#include "app_services/localization/label_localizer_boss.h"
#include "app_services/options/game_options.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/audio/audio_mixer.h"
#include "scene/audio/audio_source.h"
#include "scene/objects/messages.h"

#include <algorithm>

namespace orbisk {
namespace {

constexpr std::string_view START = "START";

// The key is "<title>_<code>"; a null clip records that the file was looked for and not found.
struct CachedVoice {
    std::string key;
    AudioClipPtr clip;
};

/// Shared by every vocalizer, in the runtime scope.
struct SharedVoices {
    std::optional<std::string> basePathForAllSounds;
    Ref<AudioSource> vocalSource;
    std::vector<Ref<AutoVocalizer>> vocalizers;
    std::vector<CachedVoice> cache;
};

SharedVoices& Shared()
{
    return Runtime::Get<SharedVoices>();
}

bool IsVoiceless(const DialogueEntry& entry)
{
    // A line without the field is voiced; it takes a Boolean field of exactly "False" to turn the
    // voice off.
    const DialogueField* vocalize = entry.FindField("Vocalize");
    return vocalize && vocalize->Type == FieldType::Boolean && vocalize->Value == "False";
}

// The pointer leads into the cache vector, so use it before LoadClip adds another entry.
const CachedVoice* FindCached(const std::string& key)
{
    const auto& cache = Shared().cache;
    const auto found = std::ranges::find(cache, key, &CachedVoice::key);
    return found != cache.end() ? &*found : nullptr;
}

} // namespace

std::string AutoVocalizer::GetLanguage()
{
    return std::string(EnumName(GameOptions::CurrentOptionsData().Language()));
}

std::string AutoVocalizer::PathOf(const std::string& basePath, const std::string& langKey, const std::string& phraseKey)
{
    // "Voiceovers" and "Voiceovers/" both give "Voiceovers/en/Greeting"; an empty base gives
    // "en/Greeting", without a leading slash.
    const bool needsSlash = !basePath.empty() && !basePath.ends_with('/');
    return basePath + (needsSlash ? "/" : "") + langKey + "/" + phraseKey;
}

std::vector<AutoVocalizer*> AutoVocalizer::AllAutoVocalizers()
{
    auto& vocalizers = Shared().vocalizers;
    // References that have become empty are dropped here, at each request, so the callers get no
    // null.
    std::erase_if(vocalizers, [](const Ref<AutoVocalizer>& each) { return !each; });
    std::vector<AutoVocalizer*> all;
    for (AutoVocalizer* each : vocalizers)
        all.push_back(each);
    return all;
}

void AutoVocalizer::Start()
{
    if (UseThisPathEverywhere)
        return;
    if (ShowDebugLog)
        LogInfo(Object().Name() + " is setting BasePathForSounds for all AutoVocalizers to " + BasePathForSounds);
    Shared().basePathForAllSounds = BasePathForSounds;
    DlgManMessageWatcher::Init();
    if (std::ranges::find(Shared().vocalizers, this, &Ref<AutoVocalizer>::get) == Shared().vocalizers.end())
        Shared().vocalizers.emplace_back(this);
}

void AutoVocalizer::OnConversationLine(const Subtitle& subtitle)
{
    if (!IsEnabled() || Disabled || !subtitle.dialogueEntry)
        return;
    const DialogueEntry& entry = *subtitle.dialogueEntry;
    if (IgnoreStartDialogueEntry && entry.Title == START) {
        if (ShowDebugLog)
            LogWarning("Ignoring START dialog entry");
        return;
    }
    if (IsVoiceless(entry))
        return;
    const Seconds now = MainLoop::Instance().UnscaledTime();
    // A second line within 10 ms of an accepted one is dropped, and does not move the time. The
    // initial -1 means that none was accepted yet, so the first line passes.
    if (m_lastInvocationTime >= Seconds(0) && now - m_lastInvocationTime <= std::chrono::milliseconds(10))
        return;
    m_lastInvocationTime = now;
    const std::string key = entry.Title + "_" + GetLanguage();
    AudioClipPtr clip = GetAudioClipByEntryTitle(key);
    if (!clip && GetLanguage() != "en")
        clip = GetAudioClipByEntryTitle(entry.Title + "_en");
    // Called even with a null clip, since this also cuts the previous voice.
    Vocalize(clip, key);
    PrimeCompletion(clip);
    if (TryUseTalkingFaceCrutch)
        TalkingFaceTalk(true);
}

void AutoVocalizer::TalkingFaceTalk(bool talk)
{
    SendMessage(Object(), talk ? "TalkingFaceStartTalk" : "TalkingFaceStopTalk", {}, Receiver::Required);
}

void AutoVocalizer::ManuallyInvokeVocalization(const std::string& key, std::string language)
{
    if (Disabled)
        return;
    if (key.empty())
        throw std::invalid_argument("Null or empty key!");
    if (language.empty())
        language = GetLanguage();
    const std::string fullKey = key + "_" + language;
    const AudioClipPtr clip = GetAudioClipByEntryTitle(fullKey);
    Vocalize(clip, fullKey);
    PrimeCompletion(clip);
}

void AutoVocalizer::PrimeCompletion(const AudioClipPtr& clip)
{
    // A 2 s clip with the default 0.25 s delay is due 2.25 s from now, a missing clip after 3 s.
    // Priming again replaces the earlier time. It is measured on GameTime, so Update must compare
    // it with that same clock.
    const Seconds wait = clip ? clip->Length() + Seconds(DelayAfterVoice) : Seconds(VoicelessDelay);
    m_willTriggerCompletion = MainLoop::Instance().GameTime() + wait;
    m_completionPrimed = true;
}

void AutoVocalizer::Vocalize(const AudioClipPtr& clip, const std::string& keyName)
{
    if (!clip && ShowErrors)
        LogError(keyName + " has a null AudioClip");
    else if (clip && ShowDebugLog)
        LogInfo(fmt::format("Vocalizing {} ;; time: {}", keyName, MainLoop::Instance().UnscaledTime().count()));
    StopCurrentlyPlayingSound();
    auto& source = Object().FindOrAddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetGroup(AudioMixer::Instance().FindGroup("Voice"));
    source.SetEnabled(true);
    source.Play();
    Shared().vocalSource = &source;
}

void AutoVocalizer::StopCurrentlyPlayingSound()
{
    if (AudioSource* source = Shared().vocalSource) {
        source->Stop();
        source->Destroy();
    }
    Shared().vocalSource = nullptr;
}

void AutoVocalizer::Update()
{
    if (!m_completionPrimed || MainLoop::Instance().GameTime() <= m_willTriggerCompletion)
        return;
    // The time alone is not enough: a voice still playing past it is waited for.
    if (AudioSource* source = Shared().vocalSource; source && source->IsPlaying())
        return;
    // The flag is cleared and the sound stopped before the message goes out: should the next line
    // start within that call, its own priming and voice must survive.
    m_completionPrimed = false;
    if (DialogueManager* manager = DialogueManager::Instance()) {
        StopCurrentlyPlayingSound();
        manager->OnSequencerMessage("VocalizationComplete");
        if (TryUseTalkingFaceCrutch)
            TalkingFaceTalk(false);
    } else if (ShowErrors) {
        LogError("DialogueManager apparently not initialized");
    }
}

void AutoVocalizer::OnConversationEnd()
{
    if (StopVoiceOnDialogueQuit)
        StopCurrentlyPlayingSound();
    // Otherwise Update would still report completion for a line whose conversation is over.
    m_completionPrimed = false;
}

void AutoVocalizer::InterruptAllVocalizations()
{
    // One source is shared, so the first pass stops it and later passes find none. Completion
    // stays primed, so Update still reports it when due.
    for ([[maybe_unused]] AutoVocalizer* each : AllAutoVocalizers())
        StopCurrentlyPlayingSound();
}

void AutoVocalizer::InterruptVocalizationsOnContinueToResponseMenu()
{
    for (AutoVocalizer* each : AllAutoVocalizers()) {
        // One vocalizer with this option is enough to stop the shared voice, whichever of them
        // started it.
        if (each->StopVoiceOnResponseMenu)
            StopCurrentlyPlayingSound();
    }
}

AudioClipPtr AutoVocalizer::GetAudioClipByEntryTitle(const std::string& fullKey)
{
    if (!FindCached(fullKey))
        PreLoad(fullKey);
    // Looked up again because PreLoad fills the cache without returning a clip. A cached null is
    // returned here too; the error below is for a key that did not get into the cache at all.
    if (const CachedVoice* cached = FindCached(fullKey))
        return cached->clip;
    if (ShowErrors)
        LogError("AudioClip still not found for key " + fullKey);
    return nullptr;
}

void AutoVocalizer::LoadClip(const std::string& title, const std::string& code)
{
    const std::string base = Shared().basePathForAllSounds.value_or(BasePathForSounds);
    const std::string path = PathOf(base, code, title);
    AudioClipPtr clip = AudioClip::Load(path);
    if (!clip && ShowErrors)
        LogError("Missing file " + path);
    // Missing clips are cached too, so that each is looked for once.
    Shared().cache.push_back({title + "_" + code, std::move(clip)});
}

void AutoVocalizer::PreLoad(const std::string& singleFullKey)
{
    const DialogueManager* manager = DialogueManager::Instance();
    const DialogueDatabase* database = manager ? manager->MasterDatabase() : nullptr;
    if (!database)
        return;
    // A key too short for "_" and a two-letter code names no entry.
    if (!PreloadAllVoicesInAdvance && singleFullKey.size() >= 3) {
        // "Greeting_en" splits into "Greeting" and "en": the last three characters are the "_" and
        // the code.
        const std::string title = singleFullKey.substr(0, singleFullKey.size() - 3);
        const std::string code = singleFullKey.substr(singleFullKey.size() - 2);
        for (const Conversation& conversation : database->Conversations) {
            if (conversation.FindEntry(title))
                return LoadClip(title, code);
        }
    } else if (!PreloadAllVoicesInAdvance) {
        return;
    }
    // Goes through the voiced entries in each supported language. Cached keys are skipped, so a
    // title found in several conversations is loaded once per language.
    for (const Conversation& conversation : database->Conversations) {
        for (const DialogueEntry& entry : conversation.Entries) {
            if ((IgnoreStartDialogueEntry && entry.Title == START) || IsVoiceless(entry))
                continue;
            for (const std::string& code : LabelLocalizerBoss::SupportedLanguagesAsStringArray()) {
                if (!FindCached(entry.Title + "_" + code))
                    LoadClip(entry.Title, code);
                else if (ShowDebugLog)
                    LogInfo(entry.Title + "_" + code + " already present; skipping.");
            }
        }
    }
}

} // namespace orbisk
