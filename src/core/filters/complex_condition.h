#pragma once

#include "core/filters/condition_item_info.h"

namespace orbisk::qel3 {

/// An ordered list of conditions, all of which have to hold.
class ComplexCondition {
public:
    using value_type = ConditionItemInfo;
    using const_iterator = std::vector<ConditionItemInfo>::const_iterator;

    ComplexCondition() = default;
    ComplexCondition(std::initializer_list<ConditionItemInfo> conditions) : m_conditions(conditions) {}

    int Count() const { return static_cast<int>(m_conditions.size()); }
    const_iterator begin() const { return m_conditions.begin(); }
    const_iterator end() const { return m_conditions.end(); }

    void Add(ConditionItemInfo condition) { m_conditions.push_back(std::move(condition)); }
    void Clear() { m_conditions.clear(); }
    bool Contains(const ConditionItemInfo& condition) const;

    /// Throws OutOfRangeError unless all fit, from `index` on.
    void CopyTo(std::span<ConditionItemInfo> target, std::size_t index) const;

    /// Removes the first that is equal, and tells whether there was one.
    bool Remove(const ConditionItemInfo& condition);
    /// These remove every match.
    void Remove(FilterFlagType flag);
    void Remove(FilterFlagType flag, ComparisonType comparison);

    std::string ToString() const;

private:
    std::vector<ConditionItemInfo> m_conditions;
};

using IComplexCondition = ComplexCondition;

} // namespace orbisk::qel3
