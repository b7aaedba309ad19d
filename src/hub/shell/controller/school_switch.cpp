/*
 * Passes the hub's school-switch calls straight to the flow object, keeping no state and adding no
 * checks, so the flow must exist before any of them is called. Current() looks the hub up afresh
 * each time and gives null without one, so test its result.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/school_switch/school_switch_flow.h"

// The hub's face of the school switch, which lives in flows/school_switch/.

namespace orbisk {

SchoolSwitchFlow* SchoolSwitchFlow::Current()
{
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->SchoolSwitch() : nullptr;
}

void BannerManager::DoOnSelectSchoolPressed(SchoolItemBase& row)
{
    m_schoolSwitch->DoOnSelectSchoolPressed(row);
}

void BannerManager::SelectNewSchool(const qel3::ServerInfo* school)
{
    m_schoolSwitch->SelectNewSchool(school);
}

void BannerManager::ReselectSchool()
{
    m_schoolSwitch->ReselectSchool();
}

void BannerManager::OnNoServerConnectionCloseHemlor()
{
    m_schoolSwitch->OnNoServerConnectionCloseHemlor();
}

void BannerManager::OnNoServerConnectionShowHemlor()
{
    m_schoolSwitch->OnNoServerConnectionShowHemlor();
}

} // namespace orbisk
