#pragma once

#include "school_server/school_server.h"

namespace orbisk::school {

// `school_server ctl` talks to the running server through a socket in the current folder, which only its owner can
// reach. Unlike HTTP, it stays open while the server is stopped.

/// Blocks SIGINT, SIGTERM and SIGHUP, so that ServeCommands() sees them. Call it before any thread starts.
void DeferStopSignals();

/// Runs commands, and saves changes every second, until one of those signals arrives.
/// `onReady` is called once commands are accepted.
void ServeCommands(SchoolServer& server, const std::function<void()>& onReady);

/// Returns the command's output. Throws if it failed or if no server answers.
std::string SendCommand(const std::vector<std::string>& words);

} // namespace orbisk::school
