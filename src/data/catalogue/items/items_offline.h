/*
 * Offers the built-in items through the same interface as the server's list. It takes no locks,
 * unlike `Items`.
 */
#pragma once

#include "data/catalogue/items/items.h"

namespace orbisk::qel3 {

/// The items that are built into the application.
class ItemsOffline : public DataItem<IItems>, public virtual IItems {
public:
    explicit ItemsOffline(DateTime minDate = DateTime(DateTime::UNIX_EPOCH_TICKS)) : m_minDateTime(minDate) {}

    ItemPtr Item(const std::string& uuid) const override;
    int Count() const override { return static_cast<int>(Checked(m_items).size()); }
    std::vector<ItemPtr> Containers() const override { return Checked(m_items).Values(); }
    DateTime MinDate() const override { return Checked(m_minDateTime); }
    // Takes any date, even an earlier one, where `Items` keeps the later. Loading does not change
    // it, so `MinDate()` does not follow from the items held.
    void SetMinDate(DateTime date) { Checked(m_minDateTime) = date; }

protected:
    void DoLoad() override;

private:
    DateTime m_minDateTime;
    OrderedMap<std::string, ItemPtr> m_items;
};

} // namespace orbisk::qel3
