#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The ground behind every hub page.
class MainBackPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT
};

// Lone buttons that a host application can place over its own screen, to lead into the hub.

class ShowGamesPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonShowPressed;

    Q_INVOKABLE void DoButtonShowPressed() { OnButtonShowPressed.Raise(); }
};

class ShowLoginPanelUI : public ShowGamesPanelUI {
    Q_OBJECT
    QML_ELEMENT
};

class ShowProfilePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonShowProfilePressed;

    bool IsButtonProfileShow() const { return m_profile_button->IsActive(); }
    void SetIsButtonProfileShow(bool isShown) { m_profile_button->SetActive(isShown); }

    Q_INVOKABLE void DoButtonShowProfilePressed() { OnButtonShowProfilePressed.Raise(); }

private:
    AUTHORED_REF(SceneObject, m_profile_button)
};

} // namespace orbisk
