#pragma once

#include "data/economy/money/currency_info.h"
#include "platform/runtime/callback.h"

#include <memory>
#include <optional>
#include <string>

namespace orbisk::qel3 {

class GoodsPayload;

/// What the school holds for the signed-in user that a purchase of one good can change.
struct SchoolHoldings {
    /// In the currency of the good's price; none while the user has no account in it.
    std::optional<int> balance;
    /// Whether the user owns the item that the good grants; false for a good that grants none.
    bool ownsItem = false;

    bool operator==(const SchoolHoldings&) const = default;
};

/// Reads the user's money accounts, and the owned items for a good that grants one, from the school over HTTPS,
/// past every cache of the profile, so that a purchase is judged by the school's record and not by a push.
/// `done` gets none if an answer failed or could not be read. Main thread only; the requests go out at once.
void ReadSchoolHoldings(const GoodsPayload& goods, Callback<std::optional<SchoolHoldings>> done);

/// Whether `after` shows that the good was bought since `before`.
bool ShowsBought(const GoodsPayload& goods, const SchoolHoldings& before, const SchoolHoldings& after);

} // namespace orbisk::qel3
