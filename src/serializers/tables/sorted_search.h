#pragma once

// Searches over rows kept in key order. `key(row)` gives a row's key and `compare(a, b)` orders two keys.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace orbisk::qel3v::sorted {

template <class Rows, class KeyOf, class Compare, class Key>
std::optional<std::size_t> Find(const Rows& rows, KeyOf key, Compare compare, const Key& sought)
{
    std::size_t low = 0;
    std::size_t high = rows.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = compare(key(*rows[middle]), sought);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

/// The exact match; otherwise the greatest key below (`selectLower`) or the smallest above, clamped to the ends.
/// Nothing for no rows.
template <class Rows, class KeyOf, class Compare, class Key>
std::optional<int> Closest(const Rows& rows, KeyOf key, Compare compare, const Key& sought, bool selectLower)
{
    if (rows.empty())
        return std::nullopt;
    const int count = static_cast<int>(rows.size());
    int lower = -1;
    int upper = count;
    while (upper - lower >= 2) {
        const int middle = lower + (upper - lower) / 2;
        const int order = compare(key(*rows[static_cast<std::size_t>(middle)]), sought);
        if (order == 0)
            return middle;
        if (order > 0)
            upper = middle;
        else
            lower = middle;
    }
    return selectLower ? (lower < 0 ? 0 : lower) : (upper == count ? count - 1 : upper);
}

/// The first and last index of the rows whose key equals `sought`, or nothing.
template <class Rows, class KeyOf, class Compare, class Key>
std::optional<std::pair<int, int>> EqualRange(const Rows& rows, KeyOf key, Compare compare, const Key& sought)
{
    const auto below = [&](const auto& row, const Key& k) { return compare(key(*row), k) < 0; };
    const auto above = [&](const Key& k, const auto& row) { return compare(k, key(*row)) < 0; };
    const auto first = std::lower_bound(rows.begin(), rows.end(), sought, below);
    if (first == rows.end() || compare(key(**first), sought) != 0)
        return std::nullopt;
    const auto last = std::upper_bound(first, rows.end(), sought, above);
    return std::pair{static_cast<int>(first - rows.begin()), static_cast<int>(last - rows.begin()) - 1};
}

/// Integer keys in a plain array, with every 64th of them in a second one: a search reads the small array, which
/// stays in the cache, and then one block of the large one.
class NumericIndex {
public:
    NumericIndex() = default;

    template <class Rows, class KeyOf>
    NumericIndex(const Rows& rows, KeyOf key)
    {
        m_keys.reserve(rows.size());
        for (const auto& row : rows)
            m_keys.push_back(key(*row));
        for (std::size_t i = 0; i < m_keys.size(); i += BLOCK)
            m_samples.push_back(m_keys[i]);
    }

    std::optional<std::size_t> Find(std::int64_t key) const
    {
        const auto sample = std::upper_bound(m_samples.begin(), m_samples.end(), key);
        if (sample == m_samples.begin())
            return std::nullopt;
        const std::size_t start = static_cast<std::size_t>(sample - m_samples.begin() - 1) * BLOCK;
        const auto end = m_keys.begin() + static_cast<std::ptrdiff_t>(std::min(start + BLOCK, m_keys.size()));
        const auto found = std::lower_bound(m_keys.begin() + static_cast<std::ptrdiff_t>(start), end, key);
        if (found == end || *found != key)
            return std::nullopt;
        return static_cast<std::size_t>(found - m_keys.begin());
    }

private:
    static constexpr std::size_t BLOCK = 64;
    std::vector<std::int64_t> m_keys;
    std::vector<std::int64_t> m_samples;
};

} // namespace orbisk::qel3v::sorted
