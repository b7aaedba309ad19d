#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbisk::qel3 {

/// A log message taken apart, as in "w_QEL_00009: to many calls".
struct LogArgs {
    /// A message without a code, such as a plain line, gets Code -1 and is not complained of.
    explicit LogArgs(std::string_view logMessage, std::vector<std::string> parameters = {});

    /// The whole message.
    std::string Raw;
    /// What stands before the first colon: "w_QEL_00009".
    std::string TechPart;
    /// The framework tag, "QEL", or empty.
    std::string Prefix;
    int Code = -1;
    /// What follows the first colon, trimmed.
    std::string Details;
    /// The Debugger::LevelType that the message's first letter names; 0 for any other letter.
    int Level = 0;
    std::vector<std::string> Parameters;
};

} // namespace orbisk::qel3
