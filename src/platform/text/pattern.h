#pragma once

#include "platform/text/enum_names.h"

#include <memory>

namespace orbisk {

/// A compiled regular expression in ICU syntax, which knows Unicode classes such as \p{Ll}.
/// Immutable: one `static const Pattern` may serve all threads. A search that backtracks without end finds nothing.
class Pattern {
public:
    /// The whole match, then each group; a group that took no part is empty.
    using Groups = std::vector<std::string>;

    /// Throws ArgumentError for a malformed expression.
    explicit Pattern(std::string_view expression, CaseSensitivity sensitivity = CaseSensitivity::Sensitive);

    bool MatchesWhole(std::string_view text) const;
    bool IsFoundIn(std::string_view text) const;
    std::optional<Groups> Find(std::string_view text) const;
    std::vector<Groups> FindAll(std::string_view text) const;

    /// Replaces every match; "$1" in the replacement is the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace orbisk
