/*
 * Turns a good's userdata into typed fields and looks up whether the pupil already has the item.
 * The constructor does all of it at once, and the result is a snapshot: ownership is read from the
 * profile as it stands then. The items page therefore builds a new one each time it fills a row or
 * sorts a page.
 */
#include "hub/shop/items/item_user_data.h"

#include "data/economy/items/item_payload.h"
#include "data/economy/shop/goods_payload.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "platform/json/json.h"

namespace orbisk {

using namespace qel3;

namespace {

// Only a JSON integer counts: text such as "12" or a fraction such as 3.5 gives -1, as a missing
// key does.
int IntOr(const JsonObject& object, std::string_view key)
{
    const Json* value = object.if_contains(key);
    return value && value->is_int64() ? static_cast<int>(value->as_int64()) : -1;
}

} // namespace

// Takes the first element of an array, or the value of an object's first member, and reads its
// "content" list. [{"content":[{"subject":3,"xp":100}]}] gives one condition with subject 3, xp
// 100 and sv -1.
std::vector<ItemUserData::ItemConditionData> ItemUserData::ParseConditions(const std::string& text)
{
    std::vector<ItemConditionData> conditions;
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::exception&) {
        // Text that is not JSON counts as no conditions, so one bad good does not stop the list.
        return conditions;
    }
    const Json* first = nullptr;
    if (json.is_array() && !json.as_array().empty())
        first = &json.as_array().front();
    else if (json.is_object() && !json.as_object().empty())
        first = &json.as_object().begin()->value();
    const Json* content = first && first->is_object() ? first->as_object().if_contains("content") : nullptr;
    if (!content || !content->is_array())
        return conditions;
    for (const Json& condition : content->as_array()) {
        // Entries that are not objects are skipped; the others keep their order.
        if (condition.is_object()) {
            const JsonObject& object = condition.as_object();
            conditions.push_back({IntOr(object, "subject"), IntOr(object, "xp"), IntOr(object, "sv")});
        }
    }
    return conditions;
}

ItemUserData::ItemUserData(const GoodsPayload& good)
{
    const IUserData& userdata = good.Userdata();
    if (userdata.ContainsKey("item_uuid"))
        Uuid = userdata["item_uuid"];
    if (userdata.ContainsKey("item_exp_conditions_data"))
        ConditionsData = ParseConditions(userdata["item_exp_conditions_data"]);
    if (!Uuid || Uuid->empty())
        return;
    const auto privateData = PlayerProfile::Instance().PrivateData();
    const auto items = privateData ? privateData->OwnItems() : nullptr;
    // While the owned items are not loaded, IsOwned stays false, which then means "not known" as
    // much as "not owned".
    if (!items || !items->IsReady())
        return;
    const auto owned = items->Item(*Uuid);
    IsOwned = owned && owned->Payload() && owned->Payload()->VisibleInStore();
}

// Sums over all subjects: conditions of 100 and 250 give 350, and no conditions give 0.
int ItemUserData::TotalXpRequirement() const
{
    int total = 0;
    for (const ItemConditionData& condition : ConditionsData)
        total += condition.Xp;
    return total;
}

} // namespace orbisk
