/*
 * Presents two item lists as one. A lookup by uuid goes to `Freshest()`, while the count, the
 * containers and the date come from `Current()`.
 */
#pragma once

#include "data/catalogue/general/cached_list_state.h"
#include "data/catalogue/items/items.h"

namespace orbisk::qel3 {

class ItemsState : public CachedListState<IItems>, public virtual IItems {
public:
    ItemsState();

    ItemPtr Item(const std::string& uuid) const override { return Freshest().Item(uuid); }
    int Count() const override { return Current().Count(); }
    std::vector<ItemPtr> Containers() const override { return Current().Containers(); }
    DateTime MinDate() const override { return Current().MinDate(); }
};

} // namespace orbisk::qel3
