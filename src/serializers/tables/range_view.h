/*
 * Presents a slice of a shared row array as a sequence that reads forwards or backwards. A view
 * holds two inclusive array positions and a direction, and the index operator maps a view position
 * to an array position. First, Last and the iterator go through that operator, so its bounds
 * checks cover them too.
 */
#pragma once

#include "platform/errors.h"

#include <iterator>
#include <memory>
#include <vector>

namespace orbisk::qel3v {

/// A window onto a table's sorted rows, in either direction. It copies no rows, and keeps the array alive.
template <class Row>
class RangeView {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;

    RangeView() = default;
    RangeView(std::shared_ptr<const Rows> rows, int first, int last, bool ascending)
        : m_rows(std::move(rows)), m_first(first), m_last(last), m_ascending(ascending)
    {}

    // Both ends count, so 2 to 4 is three rows. A default view has no array, and 0 to -1 is the
    // usual empty view.
    int Count() const { return !m_rows || m_rows->empty() || m_first > m_last ? 0 : m_last - m_first + 1; }
    bool Empty() const { return Count() == 0; }

    const std::shared_ptr<Row>& operator[](int index) const
    {
        if (Empty())
            throw OutOfRangeError("view is empty");
        if (index < 0)
            throw OutOfRangeError("index < 0");
        if (Count() <= index)
            throw OutOfRangeError("count <= index");
        // For rows 2 to 4, index 0 is row 2 ascending and row 4 descending.
        return (*m_rows)[static_cast<std::size_t>(m_ascending ? m_first + index : m_last - index)];
    }

    const std::shared_ptr<Row>& First() const { return (*this)[0]; }
    const std::shared_ptr<Row>& Last() const { return (*this)[Count() - 1]; }
    RangeView Reversed() const { return RangeView(m_rows, m_first, m_last, !m_ascending); }

    // Array positions, whatever the direction: a descending view of 2 to 4 still has 2 here, while
    // First() gives row 4.
    int FirstIndex() const { return m_first; }
    int LastIndex() const { return m_last; }
    bool Ascending() const { return m_ascending; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<Row>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        Iterator(const RangeView* view, int index) : m_view(view), m_index(index) {}
        reference operator*() const { return (*m_view)[m_index]; }
        Iterator& operator++() { return ++m_index, *this; }
        Iterator operator++(int) { return Iterator(m_view, m_index++); }
        // Compares positions only, so both iterators must come from the same view.
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        // Not owned: the view must outlive its iterators.
        const RangeView* m_view = nullptr;
        int m_index = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

private:
    std::shared_ptr<const Rows> m_rows;
    int m_first = 0;
    int m_last = -1;
    bool m_ascending = true;
};

} // namespace orbisk::qel3v
