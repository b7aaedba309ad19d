#pragma once

// The events of the catalogue that are made from a profile, or from what a user owns or buys.

#include "connection/events/events_database.h"

namespace orbisk::qel3 {

class GoodsPayload;
class IPlayerProfile;
class ItemPayload;
class OwnedRewardData;
template <class T>
class JsonContainer;

namespace EventsDatabase {

/// Also tells whether the signed-in user has viewed the item before; an item that is not owned has not been.
EventData GeneralViewItem(const JsonContainer<ItemPayload>& item);
EventData GetGeneralViewOwnReward(const OwnedRewardData& reward);
/// Throws InvalidOperationError for more than one of goods that are not countable.
EventData GetGeneralBuy(const JsonContainer<GoodsPayload>& goods, int count);

EventData GetGeneralAddSchool(const IPlayerProfile& admin);
EventData GetGeneralRemoveSchool(const IPlayerProfile& admin);

} // namespace EventsDatabase
} // namespace orbisk::qel3
