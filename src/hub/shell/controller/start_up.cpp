#include "hub/shell/banner_manager.h"

#include "connection/servers/server_selector.h"
#include "hub/shell/dialogs/esc_menu_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/sole_instance.h"
#include "hub/shop/goods/goods_panel.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void BannerManager::OnCreate()
{
    BecomeSoleInstance(this);
    BannerManagerDebugLog = Settings::Instance().Get("hub.debug_log", BannerManagerDebugLog);
}

void BannerManager::Start()
{
    // SEAM(pupil): without AssetsProvider::Instance(): LogError("Banner manager need AssetsProvider script! Please add
    // it to your starting scene") and return; else EnableDontDestroyOnLoad()
    LogInfo("BannerManager start");

    FindPanels();
    WireFrame();
    WirePages();
    // SEAM(session): wire your panels
    AnchorPanels();

    // SEAM(session): subscribe to the authentication events; SubscribeNoServerConnection()
    PanelManager::OnOrientationChange().Add(this, &BannerManager::OnCheckDeviceOrientation);
    PanelManager::Instance()->StartCheckDiviceOrientation();

    SelectFirstServer();
    // SEAM(session): look for a session; listen to the logger
}

void BannerManager::FindPanels()
{
    for (PanelSlot* slot : m_panels) {
        slot->LookUp();
        // The reward notifier looks after its own panel.
        if (slot != &reward_panel_ui)
            slot->HideAtOnce();
    }
}

void BannerManager::WireFrame()
{
    if (BannerTopPanelUI* bar = banner_top_panel_ui.get()) {
        bar->StartInit();
        bar->SetIsButtonBackShow(false);
        bar->UpdateMoneyInfo();
        bar->OnButtonProfilePressed.Add(this, &BannerManager::OnBannerTopProfilePressed);
        bar->OnButtonProfileNotLoggedInPressed.Add(this, &BannerManager::OnBannerTopProfileNotLoggedInPressed);
        bar->OnButtonBackPressed.Add(this, &BannerManager::OnBannerTopBackPressed);
        bar->OnButtonLoginPressed.Add(this, &BannerManager::OnBannerTopLoginPressed);
        bar->OnButtonEscPressed.Add(this, &BannerManager::OnBannerTopEscPressed);
    }
    if (ProfilePanelUI* menu = profile_panel_ui.get()) {
        SetIsIslandPanelNeed(true);
        menu->StartInit();
        menu->OnMissClickPressed.Add(this, &BannerManager::OnProfileMissClickPressed);
        menu->OnGamesPressed.Add(this, &BannerManager::OnProfileGamesPressed);
        menu->OnSchoolBooksPressed.Add(this, &BannerManager::OnProfileSchoolBooksPressed);
        menu->OnReportCardPressed.Add(this, &BannerManager::OnProfileReportCardPressed);
        menu->OnCharacterPressed.Add(this, &BannerManager::OnProfileTasksPressed);
        menu->OnShopItemsPressed.Add(this, &BannerManager::ShowItemShop);
        menu->OnZentorPressed.Add(this, &BannerManager::OnZentorPressed);
        menu->OnIslandPressed.Add(this, &BannerManager::OnProfileIslandPressed);
        menu->OnOptionsPressed.Add(this, &BannerManager::OnOptionsPressed);
        // SEAM(session): menu->OnLogoutPressed.Add(this, &BannerManager::Logout);
        // SEAM(tasks): menu->OnChangeProfilePressed.Add(...) so that it runs DoShowChangeProfile
    }
    if (status_panel_ui)
        status_panel_ui->OnButtonShowReportCardPressed.Add(this, &BannerManager::OnProfileReportCardPressed);
    if (esc_menu_panel_ui) {
        esc_menu_panel_ui->OnButtonOptionsPressed.Add(this, &BannerManager::OnOptionsPressed);
        // SEAM(session): esc_menu_panel_ui->OnButtonExitPressed.Add(this, &BannerManager::Quit);
    }
}

void BannerManager::WirePages()
{
    // SEAM(pages): games_view_panel_ui->CreatePull(50); its OnGameClickPressed -> OnBannerTableViewGameClickPressed
    // SEAM(pages): report_card_panel_ui->OnSubjectPressed -> OnReportCardSubjectPressed(the row's subject)
    // SEAM(pages): description_game_info_panel_ui->OnFilterAllTasksByGame -> OnDescriptionGameFilterAllTasks
    // SEAM(tasks): tasks_view_panel_ui->OnTaskDetailPressed -> OnTaskDetailPressed; its OnGameDetailPressed ->
    // OnGameDetailPressed SEAM(tasks): detail_task_info_panel_ui->OnGameDetailPressed ->
    // OnGameDetailPressedFromTaskDetails; then its StartInit() SEAM(shop):
    // zentor_tickets_panel_ui->OnZentorTicketPressed -> OnTicketDetailPressed SEAM(shop):
    // ShopPanel::Instance()->OnBuyComplete -> OnShopItemsBuyComplete; its OnBuyFailed -> OnShopItemsBuyFailed

    if (ShopPanel* shop = ShopPanel::Instance()) {
        shop->OnBuyComplete.Add(this, &BannerManager::OnShopItemsBuyComplete);
        shop->OnBuyFailed.Add(this, &BannerManager::OnShopItemsBuyFailed);
    }

    const auto whenHidden = [this](const PanelSlot& detail, void (BannerManager::*restoreTitle)()) {
        if (detail)
            detail.Panel()->OnHideComplete.Add(this, restoreTitle);
    };
    whenHidden(description_game_info_panel_ui, &BannerManager::OnDescriptionGameInfoHideComplete);
    whenHidden(detail_task_info_panel_ui, &BannerManager::RestoreTitle);
    whenHidden(detail_zentor_ticket_panel_ui, &BannerManager::RestoreTitle);
}

void BannerManager::SelectFirstServer()
{
    auto& selector = qel3::ServerSelector::Instance();
    selector.SetRetryServersTakingIfError(false);
    selector.InitExperiment();
    const auto servers = selector.Servers();
    const bool isNewlySelected = selector.Select(*servers.begin());
    SetIsCurrentServerReachable(isNewlySelected);
    // SEAM(session): if (isNewlySelected) set is_restore_server and load the maintenance schedule
}

} // namespace orbisk
