#pragma once

#include "scene/audio/audio_source.h"

#include <array>

namespace orbisk {

class ALDB;

/// The sound for one kind of input.
class EventClass : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The object that carries the sound: by default the player's own, or with `RootAsEmiter` the scene's root.
    AUTHORED_REF(SceneObject, Emiter)
    AUTHORED(bool, RootAsEmiter)
    /// A key of the library. Empty for no sound.
    AUTHORED_TEXT(clipName)
    AUTHORED(bool, Loop)
    /// Does not start while the player's last sound is playing.
    AUTHORED(bool, isContinuous)
    AUTHORED(float, VolumePercent, 100)

    /// When a sound that is neither looping nor continuous has ended. QML gets `finished`.
    Event<> onFinished;

    bool HasListeners() const;

Q_SIGNALS:
    void finished();
};

/// Plays sounds of the library for the input that its object gets:
///
///     UIAudioPlayer { hoverStart.clipName: "click"; drop { clipName: "correct"; volumePercent: 50 } }
class UIAudioPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    UIAudioPlayer();

    // QML would take a property called `onClick` for a signal handler.
#define ORBISK_SOUND_SLOT(qmlName, name)                                                                               \
    Q_PROPERTY(orbisk::EventClass* qmlName READ name##ToQml CONSTANT)                                                  \
    EventClass name;                                                                                                   \
    EventClass* name##ToQml()                                                                                          \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }
    ORBISK_SOUND_SLOT(click, onClick)
    ORBISK_SOUND_SLOT(doubleClick, onDoubleClick)
    ORBISK_SOUND_SLOT(hoverStart, onHoverStart)
    ORBISK_SOUND_SLOT(hoverEnd, onHoverEnd)
    ORBISK_SOUND_SLOT(press, onPress)
    ORBISK_SOUND_SLOT(release, onRelease)
    ORBISK_SOUND_SLOT(select, onSelect)
    ORBISK_SOUND_SLOT(scrollUp, onScrollUp)
    ORBISK_SOUND_SLOT(scrollDown, onScrollDown)
    ORBISK_SOUND_SLOT(drag, onDrag)
    ORBISK_SOUND_SLOT(dragStart, onDragStart)
    ORBISK_SOUND_SLOT(dragOver, onDragOver)
    ORBISK_SOUND_SLOT(dragOut, onDragOut)
    ORBISK_SOUND_SLOT(dragEnd, onDragEnd)
    ORBISK_SOUND_SLOT(drop, onDrop)
    ORBISK_SOUND_SLOT(tooltip, onTooltip)
#undef ORBISK_SOUND_SLOT

    /// The shared library, unless another is set before the first sound.
    std::shared_ptr<const ALDB> AudioLibraryDatabase;
    /// The source of the last sound.
    Ref<AudioSource> AudioSourceObject;

    std::array<EventClass*, 16> Events();
    void PlaySound(EventClass& soundEvent);

    void OnClick() override
    {
        PlaySound(onClick);
    }
    void OnDoubleClick() override
    {
        PlaySound(onDoubleClick);
    }
    void OnHover(bool isOver) override
    {
        PlaySound(isOver ? onHoverStart : onHoverEnd);
    }
    void OnPress(bool isPressed) override
    {
        PlaySound(isPressed ? onPress : onRelease);
    }
    void OnSelect(bool) override
    {
        PlaySound(onSelect);
    }
    void OnScroll(float steps) override;
    void OnDragStart() override
    {
        PlaySound(onDragStart);
    }
    void OnDrag(QPointF) override
    {
        PlaySound(onDrag);
    }
    void OnDragOver(SceneObject*) override
    {
        PlaySound(onDragOver);
    }
    void OnDragOut(SceneObject*) override
    {
        PlaySound(onDragOut);
    }
    void OnDragEnd() override
    {
        PlaySound(onDragEnd);
    }
    void OnDrop(SceneObject*) override
    {
        PlaySound(onDrop);
    }
    void OnTooltip(bool isShown) override;

protected:
    void OnEnable() override;

private:
    bool IsPlaying() const
    {
        return AudioSourceObject && AudioSourceObject->IsPlaying();
    }
    Task WatchForEnd(Ref<EventClass> soundEvent, AudioClipPtr clip);
};

} // namespace orbisk
