/*
 * Maps a shop good's price, description, user data and two flags to JSON, all as required fields,
 * and turns down any version but 0 before the base class reads them.
 */
#include "data/economy/shop/goods_payload.h"

namespace orbisk::qel3 {

void GoodsPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        ThrowUnsupportedVersion(version);
    ReadOnlyPayload::DeserializeVersion(json, version);
}

void GoodsPayload::MapFields(const JsonFields& fields)
{
    fields.Required(PRICE_KEY, m_price);
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(IS_DISCOUNT_KEY, m_isDiscount);
    fields.Required(USER_DATA_KEY, m_userData);
    fields.Required(COUNTABLE_KEY, m_isCountable);
}

} // namespace orbisk::qel3
