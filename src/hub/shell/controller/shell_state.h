#pragma once

#include "connection/servers/server_info.h"

namespace orbisk {

/// What `ServerState::old_school_item_info` holds before any school was picked.
inline qel3::ServerInfo NoSchoolPicked()
{
    qel3::ServerInfo none;
    none.Name = "noserverselected";
    none.APIVersion = "0";
    none.Type = qel3::ServerType::World;
    return none;
}

/// The school last picked.
struct ServerState {
    /// The school server last picked in a school list.
    qel3::ServerInfo old_school_item_info = NoSchoolPicked();
};

} // namespace orbisk
