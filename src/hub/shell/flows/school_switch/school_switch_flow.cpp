#include "hub/shell/flows/school_switch/school_switch_flow.h"

#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/server/server_panels.h"

namespace orbisk {

namespace {

using qel3::ServerInfo;
using qel3::ServerSelector;

/// What the school last picked holds before any school was picked.
ServerInfo NoSchoolPicked()
{
    ServerInfo none;
    none.Name = "noserverselected";
    none.APIVersion = "0";
    none.Type = qel3::ServerType::World;
    return none;
}

/// The selector's own record of the school, which is the only one it selects: a row may hold a copy that matches it
/// only by name or by installation. Nothing if the school is no longer listed.
std::optional<ServerInfo> ListedServer(const ServerInfo& school)
{
    std::optional<ServerInfo> sameName;
    std::optional<ServerInfo> sameInstallation;
    for (const ServerInfo& listed : ServerSelector::Instance().Servers()) {
        if (listed == school)
            return listed;
        if (!sameName && listed.Name == school.Name)
            sameName = listed;
        const bool areBothWorld = listed.Type == qel3::ServerType::World && school.Type == qel3::ServerType::World;
        if (!sameInstallation && areBothWorld && listed.InstanceUUID() == school.InstanceUUID())
            sameInstallation = listed;
    }
    return sameName ? sameName : sameInstallation;
}

} // namespace

SchoolSwitchFlow::SchoolSwitchFlow(BannerManager& hub) : m_hub(hub), m_lastPicked(NoSchoolPicked()) {}

void SchoolSwitchFlow::DoOnSelectSchoolPressed(SchoolItemBase& row)
{
    const auto& preview = row.SchoolItemPreviewInfo();
    if (!preview)
        return;
    const ServerInfo school = preview->GetInfo();
    if (ServerSelector::Instance().CheckIsServerExists(school))
        SelectNewSchool(&school);
}

void SchoolSwitchFlow::SelectNewSchool(const ServerInfo* school)
{
    if (!school)
        return;
    const auto listed = ListedServer(*school);
    if (!listed)
        return;
    m_lastPicked = *listed;
    ServerSelector::Instance().Select(*listed);
    m_hub.DoChangeServer(*listed);
}

void SchoolSwitchFlow::ReselectSchool()
{
    const ServerInfo& school = m_lastPicked;
    if (school.Name == "noserverselected" && school.Host.empty())
        return;
    const auto listed = ListedServer(school);
    if (listed && ServerSelector::Instance().Select(*listed))
        m_hub.DoChangeServer(*listed);
}

void SchoolSwitchFlow::OnNoServerConnectionCloseHemlor()
{
    m_hub.Panels().no_server_connection_panel_ui.Hide();
    NavigationFlow& navigation = m_hub.Navigation();
    if (navigation.IsOpeningPage()) {
        navigation.StopProcessingRoutine();
        m_hub.Panels().processing_panel_ui.HideIfVisible();
    }
    m_hub.VistalClose();
    // Until the server answers again: OnServerFindConnection listens once more.
    m_hub.Maintenance().StopListeningForOutages();
}

void SchoolSwitchFlow::OnNoServerConnectionShowHemlor()
{
    m_hub.Panels().no_server_connection_panel_ui.Show();
}

} // namespace orbisk
