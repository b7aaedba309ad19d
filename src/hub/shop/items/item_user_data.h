#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3 {
class GoodsPayload;
}

namespace orbisk {

/// What an avatar good asks of the pupil, read from its userdata: the item it grants, and the experience per subject
/// that unlocks it ("item_exp_conditions_data", JSON text). A missing number reads as -1.
struct ItemUserData {
    struct ItemConditionData {
        int Subject = -1;
        int Xp = -1;
        int Sv = -1;
    };

    explicit ItemUserData(const qel3::GoodsPayload& good);
    /// For tests: the conditions text alone.
    static std::vector<ItemConditionData> ParseConditions(const std::string& text);

    std::optional<std::string> Uuid;
    std::vector<ItemConditionData> ConditionsData;
    int Sv = 0;
    /// Among the owned items that show in the store.
    bool IsOwned = false;

    int TotalXpRequirement() const;
};

} // namespace orbisk
