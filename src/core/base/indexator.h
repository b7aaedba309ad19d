#pragma once

#include "core/base/disposable.h"

#include <cstdint>
#include <iterator>
#include <vector>

namespace orbisk::qel3 {
namespace detail {
[[noreturn]] void ThrowIndexOutOfRange();
} // namespace detail

/// A read-only snapshot of a list, which later changes of the list do not reach.
/// Owners return one in place of their own list: `Indexator<Item> Items() const { return m_items; }`
/// An index outside the snapshot throws OutOfRangeError.
template <class T>
class Indexator final : public Disposable {
public:
    using value_type = T;
    using const_reference = typename std::vector<T>::const_reference;
    using const_iterator = typename std::vector<T>::const_iterator;

    Indexator() = default;
    Indexator(std::vector<T> items) : m_data(std::move(items)) {}

    template <class Collection>
    requires(!std::is_same_v<std::remove_cvref_t<Collection>, Indexator>) && requires(Collection& items)
    {
        std::begin(items);
    }
    explicit Indexator(Collection&& items) : m_data(std::begin(items), std::end(items)) {}

    int Count() const { return static_cast<int>(Data().size()); }

    const_reference operator[](std::int64_t index) const
    {
        if (index >= Count() || index < 0)
            detail::ThrowIndexOutOfRange();
        return m_data[static_cast<std::size_t>(index)];
    }

    /// Reads the items as a grid of `width` columns and `height` rows, stored row after row.
    const_reference Cell(int left, int width, int top, int height) const
    {
        const bool isInside = left >= 0 && left < width && top >= 0 && top < height;
        return (*this)[isInside ? left + std::int64_t{width} * top : -1];
    }

    std::vector<T> ToList() const { return Data(); }

    const_iterator begin() const { return Data().begin(); }
    const_iterator end() const { return Data().end(); }
    std::size_t size() const { return Data().size(); }
    bool empty() const { return Data().empty(); }

    /// The view's own cursor, which starts before the first item.
    bool MoveNext() { return ++m_cursor < Count(); }
    const_reference Current() const { return (*this)[m_cursor]; }
    void Reset() { Checked(m_cursor) = -1; }

private:
    const std::vector<T>& Data() const { return Checked(m_data); }

    void OnDispose() override { m_data.clear(); }

    std::vector<T> m_data;
    std::int64_t m_cursor = -1;
};

template <class T>
using IIndexator = Indexator<T>;

} // namespace orbisk::qel3
