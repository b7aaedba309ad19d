#include "core/containers/container_envelope.h"
#include "core/filters/complex_condition.h"
#include "platform/errors.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {
namespace {

template <class T>
bool CheckEquality(const T& field, const T& data, const ConditionItemInfo& item)
{
    if (item.m_comparison != ComparisonType::Equal && item.m_comparison != ComparisonType::NotEqual)
        throw InvalidOperationError("Unsupported " + item.ToString());
    return (field == data) == (item.m_comparison == ComparisonType::Equal);
}

bool CheckText(const std::string& field, const ConditionItemInfo& item)
{
    const auto& data = item.m_data.Get<std::string>();
    switch (item.m_comparison) {
    case ComparisonType::Contains:
        return Contains(field, data);
    case ComparisonType::ContainedBy:
        return Contains(data, field);
    default:
        return CheckEquality(field, data, item);
    }
}

bool CheckDate(DateTime field, const ConditionItemInfo& item)
{
    const auto& data = item.m_data.Get<DateTime>();
    switch (item.m_comparison) {
    case ComparisonType::Greater:
        return field > data;
    case ComparisonType::Less:
        return field < data;
    case ComparisonType::NotGreater:
        return field <= data;
    case ComparisonType::NotLess:
        return field >= data;
    default:
        return CheckEquality(field, data, item);
    }
}

bool CheckType(ContainerType field, const ConditionItemInfo& item)
{
    const int* code = item.m_data.GetIf<int>();
    return CheckEquality(field, code ? ContainerType{*code} : item.m_data.Get<ContainerType>(), item);
}

} // namespace

bool ContainerEnvelope::Check(const ComplexCondition& condition) const
{
    CheckDisposed();
    return std::ranges::all_of(condition, [this](const ConditionItemInfo& item) { return CheckItem(item); });
}

bool ContainerEnvelope::CheckItem(const ConditionItemInfo& item) const
{
    switch (item.m_flag) {
    case FilterFlagType::ContainerName:
        return CheckText(m_name, item);
    case FilterFlagType::ContainerUUID:
        return CheckText(UUID(), item);
    case FilterFlagType::OwnerLogin:
        return CheckText(OwnerLogin(), item);
    case FilterFlagType::CreatedDate:
        return CheckDate(m_created, item);
    case FilterFlagType::ModifiedDate:
        return CheckDate(m_lastModified, item);
    case FilterFlagType::ContainerType:
        return CheckType(m_type, item);
    default:
        return CheckOwnTest(item);
    }
}

} // namespace orbisk::qel3
