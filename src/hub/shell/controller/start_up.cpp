/*
 * Brings the hub up in two stages: OnCreate registers the instance and listens for panels being
 * built, and Start hides the panels, wires the flows, picks a server and looks for a saved
 * session. Wiring comes before the server and the session because those last steps already call
 * into the flows and may show panels. Panels built later are covered by the listener and by
 * WhenBuilt callbacks.
 */
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "assets/provider/assets_provider.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/details/details_flow.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/flows/session/session_flow.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shell/flows/tasks/tasks_flow.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/sole_instance.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "scene/objects/deferred.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void BannerManager::OnCreate()
{
    BecomeSoleInstance(this);
    // The present value serves as the default, so a missing setting changes nothing.
    BannerManagerDebugLog = Settings::Instance().Get("hub.debug_log", BannerManagerDebugLog);
    // Most panels are built only when they are first needed, and are wired up then.
    Deferred::OnBuilt().Add(this, [this] {
        // The callback is not told which object was built, so every slot is asked to check for
        // itself.
        for (const PanelSlot* slot : Panels().AllPanels())
            slot->NoteBuilt();
    });
}

void BannerManager::Start()
{
    AssetsProvider* assets = AssetsProvider::Instance();
    if (!assets) {
        LogError("Banner manager need AssetsProvider script! Please add it to your starting scene");
        // Leaves before anything is wired, so without the provider no server is selected and no
        // session is looked for.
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

    m_maintenance->Wire();
    // The listener is added before the check starts, so that an orientation reported straight away
    // is not missed.
    PanelManager::OnOrientationChange().Add(m_navigation.get(), &NavigationFlow::OnCheckDeviceOrientation);
    PanelManager::Instance()->StartCheckDiviceOrientation();

    SelectFirstServer();
    LookForSession();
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
    // Done before the menu callback below is registered, since that callback reads the island
    // state from the catalogue.
    m_catalogue->ResetIslandEntry();
    Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.SetIslandButtonState(m_catalogue->IsIslandPanelNeed());
        menu.StartInit();
        UpdateProfilePanelOrientation();
    });
}

void BannerManager::WireSession()
{
    m_leaving->Wire();
    m_session->Wire();
}

void BannerManager::WirePages()
{
    m_details->Wire();

    m_catalogue->Wire();
    m_reportCard->Wire();
    m_tasks->Wire();

    m_shop->Wire();
}

// Reachability is recorded whether or not the selection succeeds, but restoring is allowed and the
// maintenance schedule loaded only on success. This must run before LookForSession, which asks
// whether a restore is needed.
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
    // The blocker has to be up before FirstServerSet runs, so that it already covers the screen
    // when the restore can begin.
    if (m_session->IsNeedRestoreSession())
        Instance()->StartFirstServerSetBlocker();
    FirstServerSet();
}

} // namespace orbisk
