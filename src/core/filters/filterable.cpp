/*
 * Routes a condition to the item's own numbered test by the range of its flag, with defaults for
 * both kinds of test.
 */
#include "core/filters/filterable.h"

#include "core/filters/complex_condition.h"
#include "core/log/debugging.h"
#include "platform/errors.h"

namespace orbisk::qel3 {

bool IFilterable::CheckCustom(int, const ConditionItemInfo&) const
{
    return true;
}

bool IFilterable::CheckComplex(int, const ComplexCondition&) const
{
    throw NotImplementedError(std::string(Debugging::X_QEL_00007_SHOULD_BE_IMPLEMENTED_IN_CHILD_CLASS));
}

bool IFilterable::CheckOwnTest(const ConditionItemInfo& item) const
{
    using enum FilterFlagType;
    const int flag = static_cast<int>(item.m_flag);
    // Custom flags are negative, so Custom9 is the lower bound; Custom3 is -3 and gives number 3.
    if (item.m_flag >= Custom9 && item.m_flag <= Custom1)
        return CheckCustom(-flag, item);
    // Complex2 gives 1002 - 1001 + 1 = 2.
    if (item.m_flag >= Complex1 && item.m_flag <= Complex9)
        return CheckComplex(flag - static_cast<int>(Complex1) + 1, item.m_data.Get<ComplexCondition>());
    throw InvalidOperationError("Unsupported " + item.ToString());
}

} // namespace orbisk::qel3
