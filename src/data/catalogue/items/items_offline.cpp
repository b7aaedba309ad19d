/*
 * Reads the items from text built into the application, so a load sends no request and is ready
 * before `DoLoad` returns.
 */
#include "data/catalogue/items/items_offline.h"

#include "data/catalogue/built_in_lists.h"

namespace orbisk::qel3 {

IItems::ItemPtr ItemsOffline::Item(const std::string& uuid) const
{
    return Checked(m_items).contains(uuid) ? m_items.at(uuid) : nullptr;
}

void ItemsOffline::DoLoad()
{
    m_items.clear();
    for (const auto& item : As<std::vector<ItemPtr>>(ParseJson(BuiltInItemsText())))
        m_items.emplace(item->UUID(), item);
    SetIsReady(true);
}

} // namespace orbisk::qel3
