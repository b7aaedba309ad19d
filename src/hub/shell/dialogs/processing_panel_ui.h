#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The busy overlay. Whoever shows it hides it again; it may offer the pupil a button to stop waiting.
class ProcessingPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The pupil has stopped waiting, and the panel is already hiding.
    Event<> OnMissClickPressed;

    using HUDAnimationPanel::Show;
    void Show(bool useMissClick) { Show(1.0F, useMissClick); }
    void Show(float time, bool useMissClick);

    Q_INVOKABLE void DoMissClickPressed();

private:
    AUTHORED_REF(SceneObject, MissClickButton)
    bool m_useMissClick = false;
};

} // namespace orbisk
