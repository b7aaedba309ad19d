/*
 * Pairs the built-in items with the server's list, in that order.
 */
#include "data/catalogue/items/items_state.h"

#include "data/catalogue/items/items_offline.h"

namespace orbisk::qel3 {

ItemsState::ItemsState() : CachedListState(Make<ItemsOffline>(), Make<Items>()) {}

} // namespace orbisk::qel3
