#pragma once

#include "connection/servers/server_info.h"

#include <filesystem>

namespace orbisk::qel3 {

/// A file in the data folder that, if it holds a server record, takes the place of the built-in one.
std::filesystem::path ServerDescriptionFile();

/// The record in that file, or else "Experiment" at the production host. The built-in record reads the settings
/// "service.instance", "service.privacy_policy", "service.user_agreement", "tutoring.host", "tutoring.primary_host"
/// and "tutoring.zone".
ServerInfo DefaultServer();

} // namespace orbisk::qel3
