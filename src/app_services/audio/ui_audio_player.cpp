/*
 * Turns input on an object into sounds: each handler picks a slot, and PlaySound checks it, plays
 * its clip through AudioPlayer on the slot's emitter and may start a task that reports the end.
 * All slots share one remembered source, that of the last sound, which both the continuous slots
 * and the watch for the end consult.
 */
#include "app_services/audio/ui_audio_player.h"

#include "app_services/audio/aldb.h"
#include "app_services/audio/audio_player.h"
#include "scene/stage/scene.h"

#include <QMetaMethod>

namespace orbisk {

bool EventClass::HasListeners() const
{
    return !onFinished.IsEmpty() || isSignalConnected(QMetaMethod::fromSignal(&EventClass::finished));
}

UIAudioPlayer::UIAudioPlayer()
{
    for (EventClass* repeating : {&onScrollUp, &onScrollDown, &onDrag})
        repeating->isContinuous = true;
}

std::array<EventClass*, 16> UIAudioPlayer::Events()
{
    return {&onClick,      &onDoubleClick, &onHoverStart, &onHoverEnd, &onPress,   &onRelease, &onSelect, &onScrollUp,
            &onScrollDown, &onDrag,        &onDragStart,  &onDragOver, &onDragOut, &onDragEnd, &onDrop,   &onTooltip};
}

void UIAudioPlayer::OnEnable()
{
    for (EventClass* slot : Events()) {
        // Emitters are chosen again on every enable if they are unset or inactive at that time.
        if (!slot->Emiter || !slot->Emiter->IsActiveInHierarchy())
            slot->Emiter = slot->RootAsEmiter ? &Scene::Instance().Root() : &Object();
    }
}

void UIAudioPlayer::OnScroll(float steps)
{
    if (steps != 0)
        PlaySound(steps > 0 ? onScrollUp : onScrollDown);
}

void UIAudioPlayer::OnTooltip(bool isShown)
{
    if (isShown)
        PlaySound(onTooltip);
}

void UIAudioPlayer::PlaySound(EventClass& soundEvent)
{
    if (!AudioLibraryDatabase)
        AudioLibraryDatabase = ALDB::Instance();
    if (!IsEnabled() || !AudioLibraryDatabase || soundEvent.clipName.empty())
        return;
    // A key that the library lacks is dropped here silently, before Play would log it.
    if (!AudioLibraryDatabase->GetData(soundEvent.clipName) || (soundEvent.isContinuous && IsPlaying()))
        return;

    AudioSourceObject = AudioPlayer::Play(soundEvent.clipName, soundEvent.Emiter, {}, AudioLibraryDatabase.get());
    AudioSourceObject->SetLoop(soundEvent.Loop);
    AudioSourceObject->SetVolume(soundEvent.VolumePercent / 100);
    if (!soundEvent.Loop && !soundEvent.isContinuous && soundEvent.HasListeners() && Object().IsActiveInHierarchy())
        StartTask(WatchForEnd(&soundEvent, AudioSourceObject->Clip()));
}

Task UIAudioPlayer::WatchForEnd(Ref<EventClass> soundEvent, AudioClipPtr clip)
{
    // Another sound replaces the remembered source, so a different clip ends the wait as well.
    while (IsPlaying() && AudioSourceObject->Clip() == clip)
        co_await NextFrame();
    soundEvent->onFinished.Raise();
    Q_EMIT soundEvent->finished();
}

} // namespace orbisk
