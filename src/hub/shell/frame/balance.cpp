/*
 * Picks the one balance that the hub shows for the pupil, and foretells it while announced changes
 * are still on their way. `Balance::Read()` never waits: it may start a load and return nothing,
 * so the caller has to ask again once the accounts have loaded.
 */
#include "hub/shell/frame/balance.h"

#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/shell/flows/hub_facts.h"

#include <numeric>

namespace orbisk {
namespace {

std::optional<Balance> BalanceIn(const qel3::IMoneyAccountsData& accounts, qel3::CurrencyInfo currency,
                                 const char* spriteName)
{
    for (const qel3::AccountInfo& account : accounts.All()) {
        if (account.Amount().Currency() == currency)
            return Balance{spriteName, account.Amount().Value()};
    }
    // The school has the currency, and the pupil has not earned any yet.
    return Balance{spriteName, 0};
}

} // namespace

std::optional<Balance> Balance::Read()
{
    const auto privateData = qel3::PlayerProfile::Instance().PrivateData();
    if (!privateData)
        return std::nullopt;
    const auto accounts = privateData->MoneyAccounts();
    if (!accounts->IsReady()) {
        if (!accounts->IsLoading())
            privateData->Load();
        return std::nullopt;
    }
    // The school's own currency wins when both exist, so crystals are read only where it is
    // missing.
    const HubFacts& hub = *HubFacts::Current();
    if (hub.IsSCHexist())
        return BalanceIn(*accounts, qel3::CurrencyInfo::SCH(), "stone_128");
    if (hub.IsDMDexist())
        return BalanceIn(*accounts, qel3::CurrencyInfo::DMD(), "crystal");
    return std::nullopt;
}

int ExpectedMoney::Value() const
{
    return std::accumulate(m_pending.begin(), m_pending.end(), m_balance);
}

// The change is the new balance minus the old one. From 100 with -30 expected, `Value()` is 70; a
// new balance of 70 gives a change of -30, which removes the entry, and `Value()` stays 70. A new
// balance of 90 would match nothing, so -30 stays pending and `Value()` is 60. Of two equal
// entries only one is removed, and an unchanged balance removes none.
void ExpectedMoney::SetBalance(int balance)
{
    const int change = balance - std::exchange(m_balance, balance);
    if (const auto arrived = std::ranges::find(m_pending, change); change != 0 && arrived != m_pending.end())
        m_pending.erase(arrived);
}

} // namespace orbisk
