#pragma once

#include "core/values/user_data.h"
#include "data/economy/money/amount_info.h"
#include "data/economy/read_only_payload.h"
#include "data/economy/shop/lazy_description.h"

namespace orbisk::qel3 {

/// Something that the shop sells. It is known by its container's uuid.
class GoodsPayload : public ReadOnlyPayload, public IDescriptive {
public:
    static constexpr char DESCRIPTION_KEY[] = "descr";
    static constexpr char PRICE_KEY[] = "price";
    static constexpr char COUNTABLE_KEY[] = "countable";
    static constexpr char IS_DISCOUNT_KEY[] = "is_discount";
    static constexpr char USER_DATA_KEY[] = "userdata";

    int SerializatorVersion() const override { return 0; }

    std::shared_ptr<IComplexDescription> Description() const override { return Checked(m_description).Get(); }
    const AmountInfo& Price() const { return Checked(m_price); }
    /// Whether it can be bought more than once.
    bool IsCountable() const { return Checked(m_isCountable); }
    bool IsDiscount() const { return Checked(m_isDiscount); }
    /// Under "item_uuid", the item that it grants.
    const IUserData& Userdata() const { return Checked(m_userData); }

    /// Throws InvalidOperationError for any version but 0.
    void DeserializeVersion(const Json& json, int version) override;

protected:
    void SetPrice(const AmountInfo& price) { Checked(m_price) = price; }

private:
    void MapFields(const JsonFields& fields) override;

    LazyDescription m_description;
    AmountInfo m_price;
    bool m_isCountable = false;
    bool m_isDiscount = false;
    UserData m_userData;
};

} // namespace orbisk::qel3
