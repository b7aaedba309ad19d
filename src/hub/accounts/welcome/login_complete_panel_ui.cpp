#include "hub/accounts/welcome/login_complete_panel_ui.h"

#include "data/player/player_profile.h"
#include "scene/widgets/label.h"

namespace orbisk {

void LoginCompletePanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    OnShowComplete.Add(this, &LoginCompletePanelUI::OnAutoHide);
    OnHideStart.Add(this, &LoginCompletePanelUI::OnStopAutoHide);
}

void LoginCompletePanelUI::OnInit()
{
    if (UserNameLabel)
        UserNameLabel->SetTextKey("hub_welcome", {qel3::PlayerProfile::Instance().Username().value_or("")});
}

void LoginCompletePanelUI::OnAutoHide()
{
    OnStopAutoHide();
    auto_hide_routine = StartTask(AutoHideRoutine());
}

void LoginCompletePanelUI::OnStopAutoHide()
{
    std::exchange(auto_hide_routine, {}).Stop();
}

Task LoginCompletePanelUI::AutoHideRoutine()
{
    co_await Wait(Seconds(m_present_time));
    Hide();
}

void LogoutPanelUI::SetUserName(const std::string& name)
{
    m_user_name = name;
    if (m_user_name_label)
        m_user_name_label->SetText(name);
}

} // namespace orbisk
