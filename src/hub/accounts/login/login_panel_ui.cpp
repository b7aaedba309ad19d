/*
 * Drives the login form: it checks the name, moves the keyboard focus, shows the server and
 * maintenance state, and hands the pupil's wishes on as events. Start sets what depends on the
 * hub, Show refreshes the server indicator and asks MaintenanceFlow about waits, and the end of
 * the show animation starts a per-frame task that runs until a hide starts. A login has to pass
 * the name check and then AccountsFlow before its event is raised.
 */
#include "hub/accounts/login/login_panel_ui.h"

#include "app_services/options/game_options.h"
#include "connection/servers/server_selector.h"
#include "hub/accounts/form_errors.h"
#include "hub/accounts/login/username_check.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/school_switch/school_switch_flow.h"
#include "hub/shell/routine_manager.h"
#include "platform/device/application_identity.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {
void LoginPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    // These two events bound the life of update_routine: it starts once the form is fully shown
    // and stops when a hide begins, not when it ends.
    OnShowComplete.Add(this, &LoginPanelUI::DoOnShowComplete);
    OnHideStart.Add(this, &LoginPanelUI::StopUpdate);
    if (m_inputLogin)
        m_inputLogin->OnChanged.Add(this, [this] {
            // An edited name clears both error lines, an edited password only its own, so an error
            // under the name stays until the name itself changes.
            m_inputLogin->SetError("");
            if (m_inputPassword)
                m_inputPassword->SetError("");
        });
    if (m_inputPassword)
        m_inputPassword->OnChanged.Add(this, [this] { m_inputPassword->SetError(""); });
}

void LoginPanelUI::Start()
{
    const HubFacts* hub = HubFacts::Current();
    // Without hub facts the form takes the non-Tervan look: the close button shows, the Esc menu
    // button does not.
    const bool isTervan = hub && hub->IsTervan();
    SetActive(m_closeButton, !isTervan);
    SetActive(m_escMenuButton, isTervan);
    if (isTervan && m_versionLabel) {
        m_versionLabel->Object().SetActive(true);
        m_versionLabel->SetText("v" + OwnVersion());
    }
    // Nothing offers the keyboard switch on this form.
    SetActive(auto_keybord_button_obj, false);
    UpdateLoginTitleName();
    // With no hub the indicator keeps its state; it is not switched to off.
    if (hub)
        SetCurrentServerIndicatorOn(hub->IsCurrentServerReachable());
}

void LoginPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    const HubFacts* hub = HubFacts::Current();
    if (!hub)
        return;
    hub->DebugLogNow("LoginPanelUI Show()");
    NavigationFlow::Current()->SetIsVistalOpenFromLogin(true);
    SetCurrentServerIndicatorOn(hub->IsCurrentServerReachable());
    MaintenanceFlow& maintenance = *MaintenanceFlow::Current();
    // The wait after a school choice is looked at only when the general check finds nothing to
    // wait for, so at most one of the two answers a show.
    if (!maintenance.CheckIfWaitingForTime())
        maintenance.CheckIfWaitingAfterSelectSchool();
}

void LoginPanelUI::Hide(float time)
{
    HUDAnimationPanel::Hide(time);
    if (const HubFacts* hub = HubFacts::Current())
        hub->DebugLogNow(NavigationFlow::Current()->IsVistalOpen() ? "LoginPanelUI Hide(), the hub stays open"
                                                                   : "LoginPanelUI Hide()");
}

void LoginPanelUI::DoOnShowComplete()
{
    // A wait error time still above zero sends the pupil back to choosing a school; zero leaves
    // the choice alone.
    if (const MaintenanceFlow* maintenance = MaintenanceFlow::Current();
        maintenance && maintenance->CurrentWaitErrorTime() > 0)
        SchoolSwitchFlow::Current()->ReselectSchool();
    UpdateAutoKeyboardInfo();
    // The keyboard starts in the name, or in the password once the name is known. With touch on, a focused field
    // would raise the on-screen keyboard before the pupil asked for it.
    if (!GameOptions::CurrentOptionsData().Touch() && !Input::Focused()) {
        // A missing name field leads to the password field as well, just as a filled one does.
        Input* first = m_inputLogin && m_inputLogin->Text().empty() ? m_inputLogin.get() : m_inputPassword.get();
        if (first)
            first->SetFocused(true);
    }
    // A second show without a hide between finds the task running and keeps it, so OnLoginChanged
    // is raised once a frame and not twice.
    if (!update_routine.IsRunning() && RoutineManager::Instance())
        update_routine = RoutineManager::Instance()->StartTask(LoginPanelUpdateRoutine());
}

void LoginPanelUI::StopUpdate()
{
    // The member is emptied before the old task is stopped, so the next completed show finds no
    // running task and starts a new one.
    std::exchange(update_routine, {}).Stop();
}

// Has no end of its own and relies on StopUpdate. It yields before the first pass, so the first
// OnLoginChanged comes a frame after the start.
Task LoginPanelUI::LoginPanelUpdateRoutine()
{
    co_await NextFrame();
    for (;;) {
        if (m_inputLogin)
            OnLoginChanged.Raise(m_inputLogin->Text());
        // Set again every frame, so code that disables this button while the form is shown sees it
        // enabled by the next pass.
        if (m_loginButton)
            m_loginButton->SetInteractive(true);
        co_await NextFrame();
    }
}

void LoginPanelUI::ShowWaitingWindow()
{
    SetActive(wait_window_object, true);
}

void LoginPanelUI::HideWaitingWindow()
{
    SetActive(wait_window_object, false);
}

void LoginPanelUI::SetWaitingTime(int seconds)
{
    // The plain count of seconds, without minutes: 90 is shown as "90".
    if (wait_window_counter_label)
        wait_window_counter_label->SetText(std::to_string(seconds));
}

void LoginPanelUI::UpdateLoginTitleName()
{
    const HubFacts* hub = HubFacts::Current();
    const bool isTervan = hub && hub->IsTervan();
    SetActive(m_tervan_title_obj, isTervan);
    SetActive(m_kelvora_title_obj, !isTervan);
}

void LoginPanelUI::SetCurrentServerIndicatorOn(bool isOn)
{
    m_current_server_indicator_on = isOn;
    SetActive(m_currentServerIndicatorOn, isOn);
    SetActive(m_currentServerIndicatorOff, !isOn);
    // The name is written only while m_server_name is empty and a server is selected; otherwise
    // the label keeps the text it has.
    if (m_serverNameLabel && m_server_name.empty() && qel3::ServerSelector::Instance().IsSelected())
        m_serverNameLabel->SetText(qel3::ServerSelector::Instance().Current().Name);
}

void LoginPanelUI::EnableCloseButton(bool isEnabled)
{
    SetActive(m_closeButton, isEnabled);
}

void LoginPanelUI::SetLoginUserNameInUi(const std::string& loginName)
{
    if (m_inputLogin)
        m_inputLogin->SetText(loginName);
}

void LoginPanelUI::ClearInputs()
{
    for (Input* input : {m_inputLogin.get(), m_inputPassword.get()}) {
        if (input) {
            // The errors are cleared here directly, so the result does not depend on the change
            // handlers of OnCreate.
            input->SetText("");
            input->SetError("");
        }
    }
}

// A valid name does not remove an error that is already shown; that happens when the name is
// edited.
bool LoginPanelUI::CheckUserNameIsValid(const std::string& username)
{
    const char* errorKey = UsernameErrorKey(username);
    if (!errorKey)
        return true;
    SetErrorKey(m_inputLogin, errorKey);
    return false;
}

void LoginPanelUI::DoButtonLoginPressed()
{
    // A missing name field counts as an empty name and goes through the same rules.
    const std::string username = m_inputLogin ? m_inputLogin->Text() : "";
    if (!CheckUserNameIsValid(username))
        return;
    // Asked after the name check, so a name that breaks a rule never reaches AccountsFlow. The
    // password is not checked here and goes out as typed, even when empty.
    if (AccountsFlow* accounts = AccountsFlow::Current(); !accounts || !accounts->CheckIfCanLoginOrRegistration())
        return;
    OnButtonLoginPressed.Raise(username, m_inputPassword ? m_inputPassword->Text() : "");
}

void LoginPanelUI::DoLoginSubmit()
{
    if (RoutineManager::Instance())
        RoutineManager::Instance()->StartTask(LoginLateTabPressedRoutine());
}

Task LoginPanelUI::LoginLateTabPressedRoutine()
{
    // The focus moves a frame later, after the submit that asked for it has been handled.
    co_await NextFrame();
    if (m_inputPassword)
        m_inputPassword->SetFocused(true);
}

void LoginPanelUI::DoButtonRegistrationPressed()
{
    MaintenanceFlow* maintenance = MaintenanceFlow::Current();
    // During maintenance the pupil gets the maintenance information in place of the registration.
    // With no server selected the question is not asked and the event is raised.
    if (maintenance && qel3::ServerSelector::Instance().IsSelected() && maintenance->IsMaintenanceNow()) {
        maintenance->CheckMaintenanceInfo();
        return;
    }
    OnButtonRegistrationPressed.Raise();
}

void LoginPanelUI::DoKeyboardSwitch()
{
    auto& options = GameOptions::CurrentOptionsData();
    options.SetTouch(!options.Touch());
    // Saved at once; the next DoOnShowComplete reads the same option to decide whether it may
    // focus a field.
    GameOptions::SaveOptions();
    UpdateAutoKeyboardInfo();
}

void LoginPanelUI::UpdateAutoKeyboardInfo()
{
    const bool isTouch = GameOptions::CurrentOptionsData().Touch();
    SetActive(on_keybord_icon_obj, isTouch);
    SetActive(off_keybord_icon_obj, !isTouch);
}

} // namespace orbisk
