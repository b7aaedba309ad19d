#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "data/economy/money/account_info.h"

namespace orbisk::qel3 {

/// All of a user's money accounts: the payload of "8013_money_accounts".
class AccountsTablePayload : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    int SerializatorVersion() const override { return 0; }

    Indexator<AccountInfo> Accounts() const { return Checked(m_accounts); }
    int Count() const { return static_cast<int>(Checked(m_accounts).size()); }

    /// The main account of a currency, which is its first. Throws InvalidOperationError if there is none.
    AccountInfo Item(CurrencyInfo currency) const;

private:
    void MapFields(const JsonFields& fields) override;

    std::vector<AccountInfo> m_accounts;
};

} // namespace orbisk::qel3
