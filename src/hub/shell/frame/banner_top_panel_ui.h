#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Button;
class Label;
class Sprite;

/// The strip above every hub page. It shows the title and the buttons that it is told to, raises one event for each
/// button, and keeps the balance up to date by itself.
class BannerTopPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonBackPressed;
    Event<> OnButtonLoginPressed;
    Event<> OnButtonEscPressed;
    Event<> OnButtonProfilePressed;
    Event<> OnButtonProfileNotLoggedInPressed;

    void StartInit() override;

    Button* GetBackButton() const { return m_back_button; }
    Button* GetEscButton() const { return m_esc_button; }
    /// It holds the variants for a pupil and for a guest.
    SceneObject* GetProfileButton() const { return m_profile_button; }

    bool IsButtonEscShow() const;
    void SetIsButtonEscShow(bool isShown);
    // The profile button and the back button share one place: either is shown while the other is not.
    bool IsButtonProfileShow() const { return !IsButtonBackShow(); }
    /// The back button takes the opposite state; the profile button's variants stay as they are.
    void SetIsButtonProfileShow(bool isShown);
    bool IsButtonBackShow() const;
    void SetIsButtonBackShow(bool isShown);
    /// Shows the buttons that fit the state of the sign-in.
    void UpdateProfileButton();

    const std::string& PageName() const { return m_pageName; }
    /// The key of the title.
    const std::string& PageNameLocalizer() const { return m_pageNameKey; }
    void SetPageNameLocalizer(const std::string& key);

    void UpdateMoneyInfo();
    /// Inside the island game it is never shown.
    void ShowMoneyInfo(bool isShown);
    void SubscribeForUpdateInfo();
    void UnsubscribeForUpdateInfo();

    Q_INVOKABLE void DoButtonBackPressed() { OnButtonBackPressed.Raise(); }
    Q_INVOKABLE void DoButtonLoginPressed() { OnButtonLoginPressed.Raise(); }
    Q_INVOKABLE void DoButtonEscPressed() { OnButtonEscPressed.Raise(); }
    Q_INVOKABLE void DoButtonProfilePressed() { OnButtonProfilePressed.Raise(); }
    Q_INVOKABLE void DoButtonProfileNotLoggedInPressed() { OnButtonProfileNotLoggedInPressed.Raise(); }

private:
    void Start() override;

    AUTHORED_REF(Label, m_version_label)
    AUTHORED_REF(Label, m_page_name_label)
    AUTHORED_REF(Button, m_esc_button)
    AUTHORED_REF(Button, m_back_button)
    AUTHORED_REF(Button, m_login_button)
    AUTHORED_REF(SceneObject, m_profile_button)
    AUTHORED_REF(SceneObject, m_profile_button_obj)
    AUTHORED_REF(SceneObject, m_profile_button_not_logged_in_obj)
    AUTHORED_REF(SceneObject, m_profile_button_logged_tervan_obj)
    AUTHORED_REF(SceneObject, m_profile_button_not_logged_tervan_obj)
    AUTHORED_REF(SceneObject, m_money_info_object)
    AUTHORED_REF(Label, m_money_label)
    AUTHORED_REF(Sprite, m_money_sprite)

    std::string m_pageName;
    std::string m_pageNameKey;
};

} // namespace orbisk
