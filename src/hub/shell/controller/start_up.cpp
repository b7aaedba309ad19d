#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "assets/provider/assets_provider.h"
#include "connection/servers/server_selector.h"
#include "connection/session/session_data.h"
#include "core/log/service_notices.h"
#include "core/service/auth.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/dialogs/esc_menu_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/details/details_flow.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/flows/session/session_flow.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/server/server_panels.h"
#include "hub/shell/session/session_panels.h"
#include "hub/shell/sole_instance.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "scene/objects/deferred.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void BannerManager::OnCreate()
{
    BecomeSoleInstance(this);
    BannerManagerDebugLog = Settings::Instance().Get("hub.debug_log", BannerManagerDebugLog);
    // Most panels are built only when they are first needed, and are wired up then.
    Deferred::OnBuilt().Add(this, [this] {
        for (const PanelSlot* slot : Panels().AllPanels())
            slot->NoteBuilt();
    });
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
    m_accounts->Wire();
    AnchorPanels();

    SubscribeNoServerConnection();
    PanelManager::OnOrientationChange().Add(m_navigation.get(), &NavigationFlow::OnCheckDeviceOrientation);
    PanelManager::Instance()->StartCheckDiviceOrientation();

    SelectFirstServer();
    LookForSession();
    qel3::ServiceNotices::OnThrottled().Add(m_maintenance.get(), &MaintenanceFlow::DoOnThrottled);
    qel3::SessionSources::Instance().pendingLessonName = {this,
                                                          [this] { return m_leaving->ZentorLessonContainerName(); }};
}

void BannerManager::FindPanels()
{
    // Those that are not built yet start hidden when they are.
    for (const PanelSlot* slot : Panels().AllPanels()) {
        // The reward notifier looks after its own panel.
        if (slot != &Panels().reward_panel_ui)
            slot->HideAtOnce();
    }
}

void BannerManager::WireFrame()
{
    m_navigation->Wire();
    m_catalogue->ResetIslandEntry();
    Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.SetIslandButtonState(m_catalogue->IsIslandPanelNeed());
        menu.StartInit();
        menu.OnMissClickPressed.Add(this, &BannerManager::OnProfileMissClickPressed);
        menu.OnGamesPressed.Add(this, &BannerManager::OnProfileGamesPressed);
        menu.OnSchoolBooksPressed.Add(this, &BannerManager::OnProfileSchoolBooksPressed);
        menu.OnReportCardPressed.Add(this, &BannerManager::OnProfileReportCardPressed);
        menu.OnCharacterPressed.Add(this, &BannerManager::OnProfileTasksPressed);
        menu.OnZentorPressed.Add(this, &BannerManager::OnZentorPressed);
        menu.OnIslandPressed.Add(this, &BannerManager::OnProfileIslandPressed);
        menu.OnOptionsPressed.Add(this, &BannerManager::OnOptionsPressed);
        menu.OnLogoutPressed.Add(this, &BannerManager::Logout);
        menu.OnChangeProfilePressed.Add(this, &BannerManager::DoShowChangeProfile);
        UpdateProfilePanelOrientation();
    });
    Panels().status_panel_ui.WhenBuilt(this, [this](StatusPanelUI& status) {
        status.OnButtonShowReportCardPressed.Add(this, &BannerManager::OnStatusPanelShowReportCardPressed);
    });
    Panels().esc_menu_panel_ui.WhenBuilt(this, [this](EscMenuPanelUI& menu) {
        menu.OnButtonOptionsPressed.Add(this, &BannerManager::OnEscMenuOptionsPressed);
        menu.OnButtonExitPressed.Add(this, &BannerManager::OnEscMenuExitPressed);
    });
}

void BannerManager::WireSession()
{
    SetupNoServerConnection();
    Panels().squeeze_out_attention_panel_ui.WhenBuilt(this, [this](SqueezeOutAttentionPanelUI& notice) {
        notice.OnButtonOkPressed.Add(this, &BannerManager::SqueezeOutOkPressed);
    });
    m_session->Wire();
}

void BannerManager::WirePages()
{
    Panels().games_view_panel_ui.WhenBuilt(this, [this](GamesViewPanelUI& games) {
        games.CreatePull(50);
        games.OnGameClickPressed.Add(this, &BannerManager::OnBannerTableViewGameClickPressed);
    });
    m_details->Wire();

    m_catalogue->Wire();
    m_reportCard->Wire();

    m_shop->Wire();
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
        m_session->AllowRestore();
        m_maintenance->LoadMaintenanceSchedule();
    }
}

void BannerManager::LookForSession()
{
    if (!CheckIfAnySessionExist()) {
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    if (m_session->IsNeedRestoreSession())
        Instance()->StartFirstServerSetBlocker();
    FirstServerSet();
}

} // namespace orbisk
