#include "data/economy/money/amount_info.h"

#include "core/log/debugging.h"
#include "core/log/qel_exception.h"
#include "platform/numeric/wrapping.h"

#include <fmt/format.h>

namespace orbisk::qel3 {

std::string AmountInfo::ToString() const
{
    return fmt::format("{} {}", m_value, m_currency.ToString());
}

AmountInfo AmountInfo::operator+(const AmountInfo& other) const
{
    if (m_currency != other.m_currency || m_currency.ToString() == CurrencyInfo::DEFAULT_KEY)
        throw QELException(
            fmt::format(Debugging::X_00009_INVALID_OPERATION__0_DETAILS, "SUM with different currencies"));
    return {WrappingAdd(m_value, other.m_value), m_currency};
}

void AmountInfo::MapFields(const JsonFields& fields)
{
    fields.Required(VALUE_KEY, m_value);
    fields.Required(CURRENCY_KEY, m_currency);
}

} // namespace orbisk::qel3
