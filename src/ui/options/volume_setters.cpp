/*
 * Moves the volume of one sound channel between the stored options, which are in decibels, and a
 * setter. The channel selects a pair of accessors, through which StoredVolume reads and Store
 * writes. The plain setter keeps decibels and stores from SetValue; the slider one keeps a linear
 * value and converts it on the way in and out, so its SetValue must be followed by ApplyChanges.
 */
#include "ui/options/volume_setters.h"

#include "app_services/audio/audio_convertor.h"
#include "app_services/options/game_options.h"
#include "platform/errors.h"
#include "platform/numeric/rounding.h"
#include "scene/widgets/slider.h"

namespace orbisk {
namespace {

struct VolumeOption {
    float (GameOptionsData::*read)() const;
    void (GameOptionsData::*write)(float);
};

// NotSet has no case of its own and would throw too, so StoredVolume tests for it first.
VolumeOption OptionOf(VolumeSetter::SoundChannels channel)
{
    using enum VolumeSetter::SoundChannels;
    switch (channel) {
    case Master:
        return {&GameOptionsData::MasterVolume, &GameOptionsData::SetMasterVolume};
    case Sfx:
        return {&GameOptionsData::SfxVolume, &GameOptionsData::SetSfxVolume};
    case Music:
        return {&GameOptionsData::MusicVolume, &GameOptionsData::SetMusicVolume};
    case Voice:
        return {&GameOptionsData::VoiceVolume, &GameOptionsData::SetVoiceVolume};
    default:
        throw OutOfRangeError("There is no sound channel " + std::to_string(static_cast<int>(channel)));
    }
}

} // namespace

std::optional<float> VolumeSetter::StoredVolume() const
{
    if (Channel != SoundChannels::NotSet)
        return (GameOptions::CurrentOptionsData().*OptionOf(Channel).read)();
    LogWarning("Channel is not set! Please set it in inspector");
    return std::nullopt;
}

void VolumeSetter::Store(float decibels) const
{
    // Without a channel StoredVolume has warned and is empty, so nothing is written; a nearly
    // equal volume is not written either.
    if (const auto stored = StoredVolume(); stored && !Approximately(*stored, decibels))
        (GameOptions::CurrentOptionsData().*OptionOf(Channel).write)(decibels);
}

void VolumeSetter::SetValue(float decibels)
{
    if (Approximately(m_value, decibels))
        return;
    m_value = decibels;
    ApplyChanges();
}

void VolumeSetter::Initialize()
{
    if (const auto stored = StoredVolume())
        SetValue(*stored);
}

void VolumeSetter::ApplyChanges()
{
    Store(Value());
}

void UiSliderVolumeSetter::Initialize()
{
    // With no channel the value falls back on 0 decibels, which is 1 on the linear scale.
    SetValue(AudioConvertor::DecibelsToLinear(StoredVolume().value_or(0)));
    ApplyChanges();
    if (!IsAuthored(VolumeSlider, "Slider"))
        return;
    VolumeSlider->SetValue(Value());
    // Attached after the slider has its starting value, so on a first call that value does not
    // arrive as a change.
    VolumeSlider->SetChangeHandler({this, &UiSliderVolumeSetter::SetCurrentValue});
}

void UiSliderVolumeSetter::SetCurrentValue()
{
    SetValue(VolumeSlider->Value());
    ApplyChanges();
}

void UiSliderVolumeSetter::ApplyChanges()
{
    // Relies on the order of the enumerators: NotSet lies before Master, so it is skipped here
    // without a warning.
    if (Channel >= SoundChannels::Master && Channel <= SoundChannels::Voice)
        Store(AudioConvertor::LinearToDecibels(Value()));
}

} // namespace orbisk
