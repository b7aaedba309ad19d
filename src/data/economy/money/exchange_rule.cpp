#include "data/economy/money/exchange_rule.h"

namespace orbisk::qel3 {

void ExchangeRule::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        ThrowUnsupportedVersion(version);
    QEL3JsonObject::DeserializeVersion(json, version);
}

void ExchangeRule::MapFields(const JsonFields& fields)
{
    fields.Required(CURRENCY_FROM_KEY, m_currencyFrom);
    fields.Required(CURRENCY_TO_KEY, m_currencyTo);
    fields.Required(RATE_FROM_KEY, m_rateFrom);
    fields.Required(RATE_TO_KEY, m_rateTo);
}

} // namespace orbisk::qel3
