#pragma once

#include "school_server/school_server.h"

namespace orbisk::school {

struct CommandLine {
    ServerOptions server;
    std::filesystem::path clientSettings;
    bool reset = false;
    bool help = false;
    std::optional<std::vector<std::string>> control; ///< The words after "ctl".
};

/// Fills in the defaults. Throws ArgumentError or FormatError for what it does not understand.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

} // namespace orbisk::school
