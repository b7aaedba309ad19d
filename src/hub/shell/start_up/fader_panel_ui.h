/*
 * Couples each fade time with the panel's tweens: a setter records the number for its getter and
 * changes the duration of the show or hide tweens in the same step.
 */
#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// What covers the screen. Its times are in seconds.
class FaderPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    float FadeInTime() const { return m_fadeInTime; }
    void SetFadeInTime(float time)
    {
        m_fadeInTime = time;
        ChangeShowTweensDuration(time);
    }

    float FadeOutTime() const { return m_fadeOutTime; }
    void SetFadeOutTime(float time)
    {
        m_fadeOutTime = time;
        ChangeHideTweensDuration(time);
    }

private:
    // This class hands the tweens a duration in the setters, not for these initial values.
    float m_fadeInTime = 0.3F;
    float m_fadeOutTime = 0.3F;
};

} // namespace orbisk
