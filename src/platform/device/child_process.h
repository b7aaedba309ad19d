#pragma once

#include "platform/device/package_bridge.h"

namespace orbisk {

/// Starts a program without a shell, in a session of its own and with none of this process's files or sockets.
/// A `program` without a slash is looked for on the PATH. Logs the reason and gives null if it cannot be started.
std::unique_ptr<IProcess> StartProcess(const std::filesystem::path& program, std::vector<std::string> arguments);

} // namespace orbisk
