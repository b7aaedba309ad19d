#pragma once

#include "connection/servers/server_info.h"
#include "platform/runtime/task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orbisk {

namespace qel3 {
class SessionData;
} // namespace qel3

/// The session that the hub resumes when it starts.
struct SessionState {
    bool is_need_start_block_for_restore_session = true;
    /// In ticks of one second.
    int restore_session_timeout = 10;
    int current_restore_session_time = 0;
    TaskHandle timeout_restore_session_routine;
    TaskHandle retry_restore_routine;
    /// The first server was selected at start, and its session may be restored once.
    bool is_restore_server = false;
    bool can_start_first_server_set_blocker_on = true;
    /// After one failure no session counts as existing for the rest of the run.
    bool is_first_server_started_failed = false;
    /// The service is refreshing the token of the session that the hub resumes, and has not answered yet.
    bool is_restore_in_flight = false;
    /// The one handed over in the start parameters; null if there was none.
    std::shared_ptr<const qel3::SessionData> input_session;
    /// The one read from the session file.
    std::shared_ptr<qel3::SessionData> temp_save_session;
    /// The options text that a handed-over session carried.
    std::string session_options_str;
};

/// What `ServerState::old_school_item_info` holds before any school was picked.
inline qel3::ServerInfo NoSchoolPicked()
{
    qel3::ServerInfo none;
    none.Name = "noserverselected";
    none.APIVersion = "0";
    none.Type = qel3::ServerType::World;
    return none;
}

/// The school last picked, and whether this application is the version that the school's catalogue names.
struct ServerState {
    /// The school server last picked in a school list.
    qel3::ServerInfo old_school_item_info = NoSchoolPicked();
    bool is_uptodate_version = false;
};

} // namespace orbisk
