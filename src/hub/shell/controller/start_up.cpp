#include "hub/shell/banner_manager.h"

#include "assets/provider/assets_provider.h"
#include "connection/servers/server_selector.h"
#include "connection/session/session_data.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/dialogs/esc_menu_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/server/server_panels.h"
#include "hub/shell/session/check_update_panel_ui.h"
#include "hub/shell/session/session_panels.h"
#include "hub/shell/sole_instance.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/tutoring/tutoring_tickets.h"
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
    AssetsProvider* assets = AssetsProvider::Instance();
    if (!assets) {
        LogError("Banner manager need AssetsProvider script! Please add it to your starting scene");
        return;
    }
    assets->EnableDontDestroyOnLoad();
    LogInfo("BannerManager start");

    FindPanels();
    WireFrame();
    WirePages();
    WireSession();
    WireAccounts();
    AnchorPanels();

    SubscribeNoServerConnection();
    PanelManager::OnOrientationChange().Add(this, &BannerManager::OnCheckDeviceOrientation);
    PanelManager::Instance()->StartCheckDiviceOrientation();

    SelectFirstServer();
    LookForSession();
    qel3::Debugger::OnLog().Add(this, &BannerManager::DoOnRegistrationLog);
    qel3::SessionSources::Instance().pendingLessonName = {this,
                                                          [this] { return m_leaving->zentor_lesson_container_name; }};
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
        menu->OnLogoutPressed.Add(this, &BannerManager::Logout);
        menu->OnChangeProfilePressed.Add(this, &BannerManager::DoShowChangeProfile);
    }
    if (status_panel_ui)
        status_panel_ui->OnButtonShowReportCardPressed.Add(this, &BannerManager::OnProfileReportCardPressed);
    if (esc_menu_panel_ui) {
        esc_menu_panel_ui->OnButtonOptionsPressed.Add(this, &BannerManager::OnEscMenuOptionsPressed);
        esc_menu_panel_ui->OnButtonExitPressed.Add(this, &BannerManager::OnEscMenuExitPressed);
    }
}

void BannerManager::WireSession()
{
    SetupNoServerConnection();
    if (squeeze_out_attention_panel_ui)
        squeeze_out_attention_panel_ui->OnButtonOkPressed.Add(this, &BannerManager::SqueezeOutOkPressed);
    if (blocker_login_panel_ui)
        blocker_login_panel_ui->OnMissClickPressed.Add(this, &BannerManager::RestoreSessionBlockerMissClickPressed);
    if (timeout_restore_session_panel_ui)
        timeout_restore_session_panel_ui->OnMissClickPressed.Add(this,
                                                                 &BannerManager::TimeOutRestoreSessionMissClickPressed);
    if (demo_school_message_panel_ui) {
        demo_school_message_panel_ui->SetMessageText("This is demo school - any currency not found");
        demo_school_message_panel_ui->OnButtonYesPressed.Add(this, &BannerManager::DoDemoSchoolMessageYesPressed);
    }
    if (wrong_school_message_panel_ui) {
        wrong_school_message_panel_ui->SetMessageText("This is wrong school - login right school");
        wrong_school_message_panel_ui->OnButtonYesPressed.Add(this, &BannerManager::DoWrongSchoolMessageYesPressed);
    }
    if (CheckUpdatePanelUI* update = check_update_panel_ui.get()) {
        update->OnButtonClosePressed.Add(this, &BannerManager::CheckUpdateClosePressed);
        update->OnButtonUpdatePressed.Add(this, &BannerManager::CheckUpdateClosePressed);
        update->OnCheckUpdateCompleteNeedUpdate.Add(this, &BannerManager::OnCheckUpdateCompleteNeedUpdate);
        update->OnCheckUpdateCompleteUpToDate.Add(this, &BannerManager::OnCheckUpdateCompleteUpToDate);
        update->OnCheckUpdateFailed.Add(this, &BannerManager::OnCheckUpdateFailed);
    }
}

void BannerManager::WirePages()
{
    if (games_view_panel_ui) {
        games_view_panel_ui->CreatePull(50);
        games_view_panel_ui->OnGameClickPressed.Add(this, &BannerManager::OnBannerTableViewGameClickPressed);
    }
    if (report_card_panel_ui)
        report_card_panel_ui->OnSubjectPressed.Add(
            this, [this](ReportCardCategoryItemBase& row) { OnReportCardSubjectPressed(row.CategoryInfo()); });
    if (description_game_info_panel_ui)
        description_game_info_panel_ui->OnFilterAllTasksByGame.Add(this,
                                                                   &BannerManager::OnDescriptionGameFilterAllTasks);
    if (tasks_view_panel_ui) {
        tasks_view_panel_ui->OnTaskDetailPressed.Add(this, &BannerManager::OnTaskDetailPressed);
        tasks_view_panel_ui->OnGameDetailPressed.Add(this, &BannerManager::OnGameDetailPressed);
    }
    if (detail_task_info_panel_ui) {
        detail_task_info_panel_ui->OnGameDetailPressed.Add(this, &BannerManager::OnGameDetailPressedFromTaskDetails);
        detail_task_info_panel_ui->StartInit();
    }
    if (zentor_tickets_panel_ui)
        zentor_tickets_panel_ui->OnZentorTicketPressed.Add(this, &BannerManager::OnTicketDetailPressed);

    qel3::Auth::Instance().OnLogout.Add(this, &BannerManager::OnSignedOut);
    qel3::Auth::Instance().OnSessionBroke.Add(this, &BannerManager::OnSignedOut);

    if (ShopPanel* shop = ShopPanel::Instance()) {
        shop->OnPurchasePressed.Add(this, [] { LogInfo(AtNow("BannerManager OnShopItemsPurchasePressed()")); });
        shop->OnBuyComplete.Add(this, &BannerManager::OnShopItemsBuyComplete);
        shop->OnBuyFailed.Add(this, &BannerManager::OnShopItemsBuyFailed);
    }

    const auto whenHidden = [this](const PanelSlot& detail, void (BannerManager::*restoreTitle)()) {
        if (detail)
            detail.Panel()->OnHideComplete.Add(this, restoreTitle);
    };
    whenHidden(description_game_info_panel_ui, &BannerManager::OnDescriptionGameInfoHideComplete);
    whenHidden(detail_task_info_panel_ui, &BannerManager::OnDetailTaskInfoHideComplete);
    whenHidden(detail_zentor_ticket_panel_ui, &BannerManager::OnDetailZentorTicketHideComplete);
}

void BannerManager::SelectFirstServer()
{
    auto& selector = qel3::ServerSelector::Instance();
    selector.SetRetryServersTakingIfError(false);
    selector.InitExperiment();
    const auto servers = selector.Servers();
    const bool isNewlySelected = selector.Select(*servers.begin());
    SetIsCurrentServerReachable(isNewlySelected);
    if (isNewlySelected) {
        m_session->is_restore_server = true;
        LoadMaintenanceSchedule();
    }
}

void BannerManager::LookForSession()
{
    if (!CheckIfAnySessionExist()) {
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    if (m_isNeedRestoreSession)
        Instance()->StartFirstServerSetBlocker();
    FirstServerSet();
}

} // namespace orbisk
