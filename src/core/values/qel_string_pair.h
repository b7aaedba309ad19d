#pragma once

#include <string>

namespace orbisk::qel3 {

struct QELStringPair {
    std::string Key;
    std::string Value;

    bool operator==(const QELStringPair&) const = default;
};

} // namespace orbisk::qel3
