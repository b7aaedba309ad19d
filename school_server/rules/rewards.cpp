/*
 * Moves rewards from an offer to a payment. OfferReward lists a reward in the user's table under a
 * new id, TakeReward removes that entry and pays it, and EarnReward chooses between offering and
 * paying at once. Pay reads what a reward gives from its `userdata` and passes it on as money,
 * experience or an item.
 */
#include "school_server/rules/rewards.h"

#include "platform/text/number_text.h"
#include "school_server/rules/economy.h"

namespace orbisk::school {
namespace {

/// A school that has a currency of its own pays in it.
std::string RewardCurrency(School& school, const std::string& login)
{
    const Json& currencies = Member(Member(school.Get(login, named::INDEX).value, "info"), "currencies");
    return std::ranges::count(AsArray(currencies), TextValue("SCH")) > 0 ? "SCH" : "DMD";
}

void Pay(School& school, const std::string& login, const Container& reward)
{
    std::map<std::string, std::string> gives;
    // The pairs become a map, so the last of two equal keys counts. Values are texts: "50" under
    // "money" is parsed to 50.
    for (const Json& pair : AsArray(Member(reward.value, "userdata"))) {
        gives[Read<std::string>(pair, "key")] = Read<std::string>(pair, "value");
    }
    if (gives.contains("money")) {
        const int amount = ParseNumber<int>(gives["money"]);
        Transfer(school, login, amount, RewardCurrency(school, login), reward.owner, reward.name);
    }
    // Experience needs both keys; one alone gives nothing.
    if (gives.contains("exp") && gives.contains("exp_id")) {
        AddExperience(school, login, ParseNumber<int>(gives["exp_id"]), ParseNumber<int>(gives["exp"]), reward.owner);
    }
    if (gives.contains("item")) {
        AddItem(school, login, gives["item"]);
    }
}

Json& WaitingReward(School& school, const std::string& login, int id)
{
    Json* entry = FindEntry(Entries(school.Get(login, named::REWARDS).value), "id", id);
    if (!entry) {
        throw Refusal(404, "No such reward is waiting.");
    }
    return *entry;
}

} // namespace

int OfferReward(School& school, const std::string& login, const std::string& rewardUuid)
{
    const Container& reward = school.Get(rewardUuid, payload::REWARD);
    Json& table = school.Change(login, named::REWARDS);
    // Ids come from a counter, not from the table's length: after 0 and 1 are given and 0 is
    // taken, the next is 2.
    const int id = Increase(table, "max_id", 1);
    Entries(table).push_back({{"sv", 1}, {"uuid", reward.uuid}, {"id", id}, {"viewed", false}});
    return id;
}

void EarnReward(School& school, const std::string& login, const std::string& rewardUuid)
{
    const Container& reward = school.Get(rewardUuid, payload::REWARD);
    // A reward that does not say is offered, not paid.
    if (ReadOr(reward.value, "take_manually", true)) {
        OfferReward(school, login, rewardUuid);
    } else {
        Pay(school, login, reward);
    }
}

void TakeReward(School& school, const std::string& login, int id)
{
    // The uuid must be read before the entry that holds it is erased.
    const Container& reward = school.Get(Read<std::string>(WaitingReward(school, login, id), "uuid"));
    EraseEntries(Entries(school.Change(login, named::REWARDS)), "id", id);
    Pay(school, login, reward);
}

void MarkRewardViewed(School& school, const std::string& login, int id)
{
    WaitingReward(school, login, id).at("viewed") = true;
    school.Change(login, named::REWARDS);
}

} // namespace orbisk::school
