#pragma once

#include "data/economy/money/currency_info.h"
#include "platform/runtime/callback.h"
#include "platform/time/date_time.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace orbisk::qel3 {

class GoodsPayload;

/// What the school holds for the signed-in user that a purchase of one good can change.
struct SchoolHoldings {
    /// In the currency of the good's price; none while the user has no account in it.
    std::optional<int> balance;
    /// Whether the user owns the item that the good grants; false for a good that grants none.
    bool ownsItem = false;
    /// The transactions of the user's receipts since the window's start that paid out the good's price; none if the
    /// receipts could not be read.
    std::optional<std::set<std::string>> payments;

    bool operator==(const SchoolHoldings&) const = default;
};

/// Reads the user's money accounts, the receipts written since `since`, and the owned items for a good that grants
/// one, from the school over HTTPS, past every cache of the profile, so that a purchase is judged by the school's
/// record and not by a push. `done` gets none if the accounts or the owned items failed or could not be read; receipts
/// that cannot be read leave only `payments` empty. Main thread only; the requests go out at once.
void ReadSchoolHoldings(const GoodsPayload& goods, DateTime since, Callback<std::optional<SchoolHoldings>> done);

/// Whether `after` shows that the good was bought since `before`: the granted item is newly owned, a new receipt paid
/// out the price, or, whatever the receipts say, the balance fell by the price at least. A countable good leaves no
/// trace but its receipt and the balance, and a reward that lands between the readings can hide the fall.
bool ShowsBought(const GoodsPayload& goods, const SchoolHoldings& before, const SchoolHoldings& after);

} // namespace orbisk::qel3
