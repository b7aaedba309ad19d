#pragma once

#include "ui/options/option_setter.h"

namespace orbisk {

class Slider;

/// Its value is in decibels, and is applied at once. Without a channel it only warns.
class VolumeSetter : public GenericOptionsPanelSettable<float> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SoundChannels { NotSet, Master, Sfx, Music, Voice };
    Q_ENUM(SoundChannels)

    AUTHORED(SoundChannels, Channel)

    void SetValue(float decibels) override;
    void Initialize() override;
    void ApplyChanges() override;

protected:
    /// Absent, with a warning, when there is no channel. Throws `OutOfRangeError` for an unknown one.
    std::optional<float> StoredVolume() const;
    void Store(float decibels) const;
};

/// Its value is the slider's, from 0 to 1.
class UiSliderVolumeSetter : public VolumeSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Slider, VolumeSlider)

    void SetValue(float linear) override { m_value = linear; }
    void Initialize() override;
    void ApplyChanges() override;
    void SetCurrentValue();
};

} // namespace orbisk
