#pragma once

#include "data/economy/money/amount_info.h"

namespace orbisk::qel3 {

/// One of a user's money accounts. Its currency is that of its amount.
class AccountInfo final : public VersionedValue {
public:
    static constexpr char AMOUNT_KEY[] = "amount";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char UUID_KEY[] = "uuid";

    const AmountInfo& Amount() const { return m_amount; }
    const std::string& Name() const { return m_name; }
    const std::string& UUID() const { return m_uuid; }

    void SetName(std::string name) { m_name = std::move(name); }
    void SetUUID(std::string uuid) { m_uuid = std::move(uuid); }

private:
    void MapFields(const JsonFields& fields) override
    {
        fields.Required(AMOUNT_KEY, m_amount);
        fields.Required(NAME_KEY, m_name);
        fields.Required(UUID_KEY, m_uuid);
    }

    AmountInfo m_amount;
    std::string m_name;
    std::string m_uuid;
};

} // namespace orbisk::qel3
