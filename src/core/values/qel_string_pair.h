#pragma once

#include <string>
#include <utility>

namespace orbisk::qel3 {

/// One query parameter of a paged search.
struct QELStringPair {
    QELStringPair(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    /// A query field of `UrlFields`, so that the search helpers serve both kinds of list.
    QELStringPair(std::pair<std::string, std::string> field)
        : QELStringPair(std::move(field.first), std::move(field.second))
    {}

    std::string Key;
    std::string Value;

    bool operator==(const QELStringPair&) const = default;
};

} // namespace orbisk::qel3
