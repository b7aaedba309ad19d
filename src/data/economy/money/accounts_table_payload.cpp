#include "data/economy/money/accounts_table_payload.h"

#include "platform/errors.h"

namespace orbisk::qel3 {

AccountInfo AccountsTablePayload::Item(CurrencyInfo currency) const
{
    for (const AccountInfo& account : Checked(m_accounts)) {
        if (account.Amount().Currency() == currency)
            return account;
    }
    throw InvalidOperationError(currency.ToString() + " account not found");
}

void AccountsTablePayload::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_accounts);
}

} // namespace orbisk::qel3
