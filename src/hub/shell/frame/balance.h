#pragma once

#include <optional>
#include <vector>

namespace orbisk {

/// What the signed-in pupil has of the school's money or, where the school has none, of crystals.
struct Balance {
    const char* spriteName = "";
    int amount = 0;

    /// Nothing while the pupil has neither or the accounts are not there; in that case it sets them loading.
    static std::optional<Balance> Read();
};

/// A balance together with the changes that have been announced and that the server has not confirmed yet.
class ExpectedMoney {
public:
    int Value() const;
    void Expect(int change) { m_pending.push_back(change); }
    /// The first pending change that equals the balance's own change counts as arrived.
    void SetBalance(int balance);

private:
    int m_balance = 0;
    std::vector<int> m_pending;
};

} // namespace orbisk
