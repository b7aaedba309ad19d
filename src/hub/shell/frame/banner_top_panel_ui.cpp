/*
 * Keeps the top bar's buttons, title and balance in step with the sign-in. `StartInit()` joins the
 * events of the hub and the sign-in service, and these lead to `UpdateMoneyInfo()` either directly
 * or through the `OnLoaded` event of the pupil's accounts. The balance is read afresh at each
 * update and is not stored here. The buttons, by contrast, change only when other code calls their
 * setters or `UpdateProfileButton()`.
 */
#include "hub/shell/frame/banner_top_panel_ui.h"

#include "core/service/auth.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/frame/balance.h"
#include "hub/shell/hub_events.h"
#include "scene/widgets/button.h"
#include "scene/widgets/sprite.h"

namespace orbisk {

void BannerTopPanelUI::StartInit()
{
    // Each showing reads the balance again, which also restarts a load of the accounts that is
    // neither ready nor running.
    OnShowStart.Add(this, &BannerTopPanelUI::UpdateMoneyInfo);
    HubEvents::Instance().OnUserLoginLoadComplete.Add(this, &BannerTopPanelUI::SubscribeForUpdateInfo);
    HubEvents::Instance().OnLogoutYesPressed.Add(this, &BannerTopPanelUI::UnsubscribeForUpdateInfo);
    // The service also signs the pupil out by itself, when maintenance begins or the session breaks.
    qel3::Auth::Instance().OnLogout.Add(this, &BannerTopPanelUI::UpdateMoneyInfo);
    qel3::Auth::Instance().OnSessionBroke.Add(this, &BannerTopPanelUI::UpdateMoneyInfo);
    // A bar that is built after the pupil's data has come follows it from now on.
    if (const AccountsFlow* accounts = AccountsFlow::Current(); accounts && accounts->IsVistalLoggedIn())
        SubscribeForUpdateInfo();
}

void BannerTopPanelUI::Start()
{
    m_version_label->SetText(HubFacts::Current()->GetCommonHudVersion());
    UpdateMoneyInfo();
}

bool BannerTopPanelUI::IsButtonEscShow() const
{
    return m_esc_button->IsActive();
}

void BannerTopPanelUI::SetIsButtonEscShow(bool isShown)
{
    m_esc_button->SetActive(isShown);
}

bool BannerTopPanelUI::IsButtonBackShow() const
{
    return m_back_button->IsActive();
}

void BannerTopPanelUI::SetIsButtonProfileShow(bool isShown)
{
    m_profile_button->SetActive(isShown);
    m_back_button->SetActive(!isShown);
}

// With false and a signed-in pupil, the two variants stay as they were; after an earlier call with
// true that is the menu's variant.
void BannerTopPanelUI::SetIsButtonBackShow(bool isShown)
{
    SetIsButtonProfileShow(!isShown);
    // Behind the back button the menu's variant waits, whoever is signed in; without it, a guest gets the sign-in one.
    if (isShown) {
        m_profile_button_obj->SetActive(true);
        m_profile_button_not_logged_in_obj->SetActive(false);
    } else if (!qel3::Auth::Instance().IsLoggedIn()) {
        m_profile_button_obj->SetActive(false);
        m_profile_button_not_logged_in_obj->SetActive(true);
    }
}

void BannerTopPanelUI::UpdateProfileButton()
{
    const bool isSignedIn = qel3::Auth::Instance().IsLoggedIn();
    const bool isTervan = HubFacts::Current()->IsTervan();
    // Inside the island game the menu's variant stays active even for a guest, and the two objects
    // below tell the cases apart. A guest there gets `m_profile_button_obj`,
    // `m_profile_button_not_logged_tervan_obj` and the login button; a guest elsewhere gets
    // `m_profile_button_not_logged_in_obj` and the login button.
    m_profile_button_obj->SetActive(isSignedIn || isTervan);
    m_profile_button_not_logged_in_obj->SetActive(!isSignedIn && !isTervan);
    m_profile_button_logged_tervan_obj->SetActive(isTervan && isSignedIn);
    m_profile_button_not_logged_tervan_obj->SetActive(isTervan && !isSignedIn);
    m_login_button->SetActive(!isSignedIn);
}

void BannerTopPanelUI::SetPageNameLocalizer(const std::string& key)
{
    m_pageNameKey = key;
    m_page_name_label->SetTextKey(key);
}

void BannerTopPanelUI::UpdateMoneyInfo()
{
    // Both are needed: private data that is still there after a sign-out must not show a balance.
    const bool hasAccounts = qel3::Auth::Instance().IsLoggedIn() && qel3::PlayerProfile::Instance().PrivateData();
    ShowMoneyInfo(hasAccounts);
    // While the accounts load, `Read()` gives nothing, so the sprite and the label stay hidden
    // although the money area is already on. The `OnLoaded` subscription then calls this method
    // again, and the amount appears.
    const std::optional<Balance> balance = hasAccounts ? Balance::Read() : std::nullopt;
    m_money_sprite->SetActive(balance.has_value());
    m_money_label->SetActive(balance.has_value());
    if (balance) {
        m_money_sprite->SetSpriteName(balance->spriteName);
        m_money_label->SetText(std::to_string(balance->amount));
    }
}

void BannerTopPanelUI::ShowMoneyInfo(bool isShown)
{
    m_money_info_object->SetActive(isShown && !HubFacts::Current()->IsTervan());
}

// May run more than once for the same accounts, from `StartInit()` and after each sign-in;
// `AddUnique` keeps that to one subscription. Without private data it does nothing, and the next
// completed sign-in tries again.
void BannerTopPanelUI::SubscribeForUpdateInfo()
{
    if (const auto privateData = qel3::PlayerProfile::Instance().PrivateData())
        privateData->MoneyAccounts()->OnLoaded.AddUnique(this, &BannerTopPanelUI::UpdateMoneyInfo);
}

void BannerTopPanelUI::UnsubscribeForUpdateInfo()
{
    // Reaches only the accounts that the profile holds at this moment, so it has to run before the
    // private data is dropped or replaced.
    if (const auto privateData = qel3::PlayerProfile::Instance().PrivateData())
        privateData->MoneyAccounts()->OnLoaded.RemoveAll(this);
}

} // namespace orbisk
