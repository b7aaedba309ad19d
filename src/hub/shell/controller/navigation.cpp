#include "hub/shell/banner_manager.h"

#include "core/service/auth.h"
#include "hub/accounts/profile/change_profile_panel_ui.h"
#include "hub/shell/controller/navigation_state.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/options/vistal_esc_menu.h"
#include "hub/shop/goods/goods_panel.h"

namespace orbisk {
namespace {

bool IsSignedIn()
{
    return qel3::Auth::Instance().IsLoggedIn();
}

} // namespace

void BannerManager::HideAllPanels()
{
    banner_top_panel_ui->SetIsButtonEscShow(true);
    for (const PanelSlot* page : PagePanels())
        page->HideIfVisible();
    if (ShopPanel* shop = ShopPanel::Instance(); shop && shop->IsVisible())
        shop->HidePanel();
    if (VistalEscMenu* options = BuiltEscMenu())
        options->HideEsc();
}

bool BannerManager::IsTopPanelOnly() const
{
    const ShopPanel* shop = ShopPanel::Instance();
    return std::ranges::none_of(PagePanels(), &PanelSlot::IsVisible) &&
           !(BuiltEscMenu() && BuiltEscMenu()->IsVisible()) && !(shop && shop->IsVisible());
}

void BannerManager::VistalClose()
{
    HideAllPanels();
    main_back_panel_ui.Hide();
    banner_top_panel_ui.Hide();
    status_panel_ui.Hide();
    profile_panel_ui.Hide();
    ResetAllContentFilters();
    if (m_navigation->is_vistal_open)
        HubEvents::Instance().OnCloseMoreGames.Raise();
    m_navigation->is_show_game_info_after_task_details = false;
    m_navigation->is_vistal_open = false;
}

Task BannerManager::VistalCloseCoroutine()
{
    co_await NextFrame();
    VistalClose();
}

void BannerManager::OnProfileMissClickPressed()
{
    profile_panel_ui.Hide();
    if (IsTopPanelOnly())
        VistalClose();
}

void BannerManager::OnBannerTopProfilePressed()
{
    if (!banner_top_panel_ui.IsVisible())
        return;
    UpdateProfilePanelOrientation();
    ShowProfileButtonPressed();
}

void BannerManager::OnBannerTopProfileNotLoggedInPressed()
{
    ShowAuthenticalUI();
}

void BannerManager::OnBannerTopBackPressed()
{
    if (!banner_top_panel_ui.IsVisible() || CloseDetail())
        return;
    if (change_profile_panel_ui.IsVisible()) {
        change_profile_panel_ui->TopPanelBackPressed();
        return;
    }
    banner_top_panel_ui->SetIsButtonBackShow(false);
    if (m_navigation->is_show_games_after_report_card) {
        ConnectPanelsToReportCardPanel();
        UpdateGamesTableViewOrientation();
    } else {
        VistalClose();
    }
}

void BannerManager::OnBannerTopLoginPressed()
{
    // The bar stays behind the form, so that the page under it keeps its title.
    login_panel_ui.Show();
}

void BannerManager::OnBannerTopEscPressed()
{
    if (!is_tervan) {
        StartTask(VistalCloseCoroutine());
    } else if (!IsSignedIn() && BuiltEscMenu() && BuiltEscMenu()->IsVisible()) {
        BuiltEscMenu()->HideEsc();
        banner_top_panel_ui.Hide();
    } else {
        OnProfileIslandPressed();
    }
}

void BannerManager::ShowTopPanelWithProfile()
{
    m_navigation->is_vistal_open = true;
    banner_top_panel_ui.Show();
    OnBannerTopProfilePressed();
}

void BannerManager::ShowProfileButtonPressed()
{
    if (!IsSignedIn()) {
        ShowAuthenticalUI();
        return;
    }
    profile_panel_ui.Show();
    profile_panel_ui->UpdateProfileInfo();
}

void BannerManager::ShowLogin()
{
    SetIsVistalOpenFromLogin(true);
    login_panel_ui.Show();
}

void BannerManager::OnOptionsPressed()
{
    HideAllPanels();
    main_back_panel_ui.Hide();
    HubEvents::Instance().OnOptionButtonPressed.Raise();
    OnProfileMissClickPressed();
    SetTitle("profile_options");
    banner_top_panel_ui.Show();
    if (VistalEscMenu* options = EscMenu())
        options->ShowEsc();
}

void BannerManager::ShowEscMenu()
{
    esc_menu_panel_ui.Show();
}

void BannerManager::CloseMainBackPanel()
{
    main_back_panel_ui.Hide();
}

void BannerManager::SetTitle(const std::string& key)
{
    banner_top_panel_ui->SetPageNameLocalizer(key);
}

void BannerManager::StopProcessingRoutine()
{
    std::exchange(m_navigation->processing_routine, {}).Stop();
}

} // namespace orbisk
