#pragma once

#include "data/economy/money/currency_info.h"
#include "data/economy/versioned_value.h"

namespace orbisk::qel3 {

/// Whole units of one currency.
class AmountInfo final : public VersionedValue {
public:
    static constexpr char VALUE_KEY[] = "value";
    static constexpr char CURRENCY_KEY[] = "currency";

    AmountInfo() = default;
    AmountInfo(int value, CurrencyInfo currency) : m_value(value), m_currency(currency) {}

    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }
    CurrencyInfo Currency() const { return m_currency; }

    /// "150 DMD"
    std::string ToString() const;

    /// Wraps on overflow. Throws QELException if the currencies differ or are unknown.
    AmountInfo operator+(const AmountInfo& other) const;
    bool operator==(const AmountInfo& other) const
    {
        return m_value == other.m_value && m_currency == other.m_currency;
    }

private:
    void MapFields(const JsonFields& fields) override;

    int m_value = 0;
    CurrencyInfo m_currency;
};

} // namespace orbisk::qel3
