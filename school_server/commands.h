#pragma once

#include "school_server/school_server.h"

namespace orbisk::school {

/// Runs one command of `school_server ctl`, given as its words, and returns what to print. Throws if it fails.
std::string RunCommand(SchoolServer& server, const std::vector<std::string>& words);

/// One line for each command.
std::string CommandHelp();

} // namespace orbisk::school
