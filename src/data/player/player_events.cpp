/*
 * Builds events from profiles, owned rewards, items and goods by reducing each object to its id or
 * name and passing that to an overload that takes plain values. Viewing an item also consults the
 * signed-in user's own items, and buying checks the count first. The functions return the event
 * and leave its use to the caller.
 */
#include "data/player/player_events.h"

#include "core/containers/json_container.h"
#include "data/economy/items/item_payload.h"
#include "data/economy/shop/goods_payload.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "platform/errors.h"

namespace orbisk::qel3::EventsDatabase {
namespace {

bool WasViewed(const std::string& itemUUID)
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    // Until the own items are ready, every item counts as not viewed.
    if (!privateData || !privateData->OwnItems()->IsReady())
        return false;
    const auto owned = privateData->OwnItems()->Item(itemUUID);
    return owned && owned->WasViewed();
}

} // namespace

EventData GeneralViewItem(const JsonContainer<ItemPayload>& item)
{
    return GeneralViewItem(item.UUID(), WasViewed(item.UUID()));
}

EventData GetGeneralViewOwnReward(const OwnedRewardData& reward)
{
    return GetGeneralViewOwnReward(reward.Id());
}

EventData GetGeneralBuy(const JsonContainer<GoodsPayload>& goods, int count)
{
    // A count of 1 or less never looks at the payload; 2 of uncountable goods throw before an
    // event is made.
    if (count > 1 && !goods.Payload()->IsCountable())
        throw InvalidOperationError("These goods can only be bought one at a time");
    return GetGeneralBuy(goods.UUID(), count);
}

EventData GetGeneralAddSchool(const IPlayerProfile& admin)
{
    // The username is optional; a profile without one is passed on as an empty text.
    return GetGeneralAddSchool(admin.Username().value_or(""));
}

EventData GetGeneralRemoveSchool(const IPlayerProfile& admin)
{
    return GetGeneralRemoveSchool(admin.Username().value_or(""));
}

} // namespace orbisk::qel3::EventsDatabase
