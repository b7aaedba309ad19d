#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;

/// The welcome after a sign-in: the user's name, for a few seconds after the panel has come in. Over a dialog, such as
/// a start-up message, it dims the screen as a dialog over a dialog does; over a page it leaves the page as it is.
class LoginCompletePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Puts the signed-in user's name on it.
    void OnInit();

    float PresentTime() const { return m_present_time; }
    void SetPresentTime(float seconds) { m_present_time = seconds; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// Whether one of the hub's dialogs shows behind it.
    bool IsOverADialog() const;
    void OnAutoHide();
    void OnStopAutoHide();
    Task AutoHideRoutine();

    AUTHORED_REF(Label, UserNameLabel)
    /// The dim over what lies behind; shown only while a dialog does.
    AUTHORED_REF(SceneObject, Dim)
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
