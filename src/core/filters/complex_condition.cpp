/*
 * Holds the conditions in the order they were added, and finds or removes them by equality or by
 * flag and comparison.
 */
#include "core/filters/complex_condition.h"

#include "platform/errors.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

bool ComplexCondition::Contains(const ConditionItemInfo& condition) const
{
    // Equality includes the identity of the data, so a condition built again from the same text is
    // not found.
    return std::ranges::find(m_conditions, condition) != m_conditions.end();
}

void ComplexCondition::CopyTo(std::span<ConditionItemInfo> target, std::size_t index) const
{
    // The index is tested first because the subtraction is unsigned: with 3 places and index 5 it
    // would wrap to a huge number and pass.
    if (index > target.size() || target.size() - index < m_conditions.size())
        throw OutOfRangeError("The conditions do not fit the target");
    std::ranges::copy(m_conditions, target.subspan(index).begin());
}

bool ComplexCondition::Remove(const ConditionItemInfo& condition)
{
    const auto found = std::ranges::find(m_conditions, condition);
    if (found == m_conditions.end())
        return false;
    m_conditions.erase(found);
    return true;
}

void ComplexCondition::Remove(FilterFlagType flag)
{
    std::erase_if(m_conditions, [&](const auto& item) { return item.m_flag == flag; });
}

void ComplexCondition::Remove(FilterFlagType flag, ComparisonType comparison)
{
    std::erase_if(m_conditions,
                  [&](const auto& item) { return item.m_flag == flag && item.m_comparison == comparison; });
}

std::string ComplexCondition::ToString() const
{
    return Join(m_conditions, " AND ", std::mem_fn(&ConditionItemInfo::ToString));
}

} // namespace orbisk::qel3
