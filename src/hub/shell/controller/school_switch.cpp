#include "hub/shell/banner_manager.h"

#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "hub/shell/controller/navigation_state.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/server/server_panels.h"

namespace orbisk {

using qel3::ServerSelector;

void BannerManager::DoOnSelectSchoolPressed(const qel3::ServerInfo* school)
{
    if (school && ServerSelector::Instance().CheckIsServerExists(*school))
        SelectNewSchool(school);
}

void BannerManager::SelectNewSchool(const qel3::ServerInfo* school)
{
    if (!school)
        return;
    m_server->old_school_item_info = *school;
    ServerSelector::Instance().Select(*school);
    DoChangeServer(*school);
}

void BannerManager::ReselectSchool()
{
    const qel3::ServerInfo& school = m_server->old_school_item_info;
    if (school.Name == "noserverselected" && school.Host.empty())
        return;
    ServerSelector& selector = ServerSelector::Instance();
    if (!selector.CheckIsServerExists(school))
        return;
    if (selector.Select(school))
        DoChangeServer(school);
}

void BannerManager::OnNoServerConnectionCloseHemlor()
{
    no_server_connection_panel_ui.Hide();
    if (m_navigation->processing_routine.IsRunning()) {
        StopProcessingRoutine();
        processing_panel_ui.HideIfVisible();
    }
    VistalClose();
    // Until the server answers again: OnServerFindConnection listens once more.
    qel3::Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &BannerManager::OnServerLostConnection);
}

void BannerManager::OnNoServerConnectionShowHemlor()
{
    no_server_connection_panel_ui.Show();
}

} // namespace orbisk
