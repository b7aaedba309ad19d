#pragma once

#include "connection/servers/server_info.h"

namespace orbisk {

class BannerManager;
class SchoolItemBase;

/// Which school's server the pupil works with: selecting the school picked in a list, selecting it again when the
/// login form opens or a forced wait ends, and closing the hub when the pupil dismisses the lost connection. The hub
/// owns one; pages reach it through `Current()`. Main thread only.
class SchoolSwitchFlow {
public:
    explicit SchoolSwitchFlow(BannerManager& hub);

    /// That of the running hub; null while there is none.
    static SchoolSwitchFlow* Current();

    /// A school row was pressed: its school is selected if the server list still has it.
    void DoOnSelectSchoolPressed(SchoolItemBase& row);
    void SelectNewSchool(const qel3::ServerInfo* school);
    /// Selects the school last picked in a list again; nothing before one was picked.
    void ReselectSchool();
    void OnNoServerConnectionCloseHemlor();
    void OnNoServerConnectionShowHemlor();

    /// The school server last picked in a school list.
    const qel3::ServerInfo& LastPicked() const { return m_lastPicked; }

private:
    BannerManager& m_hub;
    qel3::ServerInfo m_lastPicked;
};

} // namespace orbisk
