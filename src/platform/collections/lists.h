#pragma once

#include <algorithm>
#include <vector>

namespace orbisk {

/// Appends `value` unless the list has it already.
template <class T>
void AppendUnique(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

/// Removes the first element that equals `value`, and tells whether there was one.
template <class T>
bool EraseFirst(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    const auto found = std::ranges::find(list, value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace orbisk
