#pragma once

#include "core/base/indexator.h"
#include "core/filters/complex_condition.h"
#include "core/filters/filterable.h"

namespace orbisk::qel3 {

/// Keeps a list of IFilterable items, and those of them that pass a condition set.
/// A change of the conditions shows after the next `Filter` or `Init`.
template <class T>
class DefaultFilter {
public:
    using Item = std::shared_ptr<T>;

    virtual ~DefaultFilter() = default;

    ComplexCondition& Condition() { return m_condition; }

    int TotalCount() const { return static_cast<int>(m_items.size()); }
    int FilteredCount() const { return static_cast<int>(m_filteredItems.size()); }
    Indexator<Item> FilteredItems() const { return m_filteredItems; }

    /// Replaces the items, and filters them.
    virtual void Init(std::vector<Item> items)
    {
        m_items = std::move(items);
        Filter();
    }

    virtual void Filter()
    {
        m_filteredItems.clear();
        for (const Item& item : m_items) {
            if (item->Check(m_condition))
                m_filteredItems.push_back(item);
        }
    }

protected:
    std::vector<Item> m_items;
    std::vector<Item> m_filteredItems;
    ComplexCondition m_condition;
};

template <class T>
using IFilter = DefaultFilter<T>;

} // namespace orbisk::qel3
