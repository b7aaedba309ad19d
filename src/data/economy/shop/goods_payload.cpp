#include "data/economy/shop/goods_payload.h"

namespace orbisk::qel3 {

void GoodsPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        ThrowUnsupportedVersion(version);
    ReadInto(json, PRICE_KEY, m_price);
    ReadInto(json, DESCRIPTION_KEY, m_description);
    ReadInto(json, IS_DISCOUNT_KEY, m_isDiscount);
    ReadInto(json, USER_DATA_KEY, m_userData);
    ReadInto(json, COUNTABLE_KEY, m_isCountable);
}

} // namespace orbisk::qel3
