#pragma once

#include "core/json/qel3_json_object.h"
#include "data/economy/money/currency_info.h"

namespace orbisk::qel3 {

/// The rate between two currencies. The server does the exchanging; the client only carries the record.
class ExchangeRule : public QEL3JsonObject {
public:
    static constexpr char CURRENCY_FROM_KEY[] = "currency_from";
    static constexpr char CURRENCY_TO_KEY[] = "currency_to";
    static constexpr char RATE_FROM_KEY[] = "rate_from";
    static constexpr char RATE_TO_KEY[] = "rate_to";

    int SerializatorVersion() const override { return 0; }

    CurrencyInfo CurrencyFrom() const { return Checked(m_currencyFrom); }
    CurrencyInfo CurrencyTo() const { return Checked(m_currencyTo); }
    int RateFrom() const { return Checked(m_rateFrom); }
    int RateTo() const { return Checked(m_rateTo); }

    /// Throws InvalidOperationError for any version but 0.
    void DeserializeVersion(const Json& json, int version) override;

private:
    void MapFields(const JsonFields& fields) override;

    CurrencyInfo m_currencyFrom;
    CurrencyInfo m_currencyTo;
    int m_rateFrom = 1;
    int m_rateTo = 1;
};

} // namespace orbisk::qel3
