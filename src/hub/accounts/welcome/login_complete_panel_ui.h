#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;

/// The welcome after a sign-in: the user's name, for a few seconds after the panel has come in.
class LoginCompletePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Puts the signed-in user's name on it.
    void OnInit();

    float PresentTime() const { return m_present_time; }

protected:
    void OnCreate() override;

private:
    void OnAutoHide();
    void OnStopAutoHide();
    Task AutoHideRoutine();

    AUTHORED_REF(Label, UserNameLabel)
    AUTHORED(float, m_present_time, 3.0F)

    TaskHandle auto_hide_routine;
};

/// A prompt with the user's name and a button to sign out. The hub asks through its shared question instead.
class LogoutPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonLogoutPressed;

    const std::string& UserName() const { return m_user_name; }
    void SetUserName(const std::string& name);

    Q_INVOKABLE void DoButtonLogoutPressed() { OnButtonLogoutPressed.Raise(); }

private:
    AUTHORED_REF(Label, m_user_name_label)
    std::string m_user_name;
};

} // namespace orbisk
