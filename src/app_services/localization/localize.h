#pragma once

#include "platform/text/format.h"

namespace orbisk {

/// The global boss's text for `key`, in the current language; "NO KEY:" and the key if no table has it.
/// A label takes a `textKey` instead, with the values of its placeholders if it has any, and so follows the language.
std::string Localize(std::string_view key);

/// The same, with "{0}", "{1}"... filled in.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest)
{
    return Format(Localize(key), first, rest...);
}

} // namespace orbisk
