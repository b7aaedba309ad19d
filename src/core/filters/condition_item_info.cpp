/*
 * Gives conditions their text, their cast error and a hash.
 */
#include "core/filters/condition_item_info.h"

#include "platform/errors.h"

#include <boost/container_hash/hash.hpp>

namespace orbisk::qel3 {

void ConditionData::ThrowWrongType(const std::type_info& wanted) const
{
    throw InvalidCastError(Format("The condition's data, {0}, is no {1}", ToString(), TypeName(wanted)));
}

std::string ConditionItemInfo::ToString() const
{
    return Format("Condition: {0} {1} {2}", m_flag, m_comparison, m_data);
}

} // namespace orbisk::qel3

std::size_t
std::hash<orbisk::qel3::ConditionItemInfo>::operator()(const orbisk::qel3::ConditionItemInfo& condition) const
{
    // Equality compares data by shared pointer, so the hash takes the pointer too; hashing the
    // content would fail for types without a hash.
    return boost::hash_value(std::tuple(condition.m_flag, condition.m_comparison, condition.m_data.Identity()));
}
