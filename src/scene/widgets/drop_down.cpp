/*
 * Keeps the list's open state and the chosen index, and closes the list whenever visibility
 * changes.
 */
#include "scene/widgets/drop_down.h"

namespace orbisk {

DropDown::DropDown(QQuickItem* parent) : Button(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, [this] { SetOpen(false); });
}

void DropDown::SetItems(const std::vector<std::string>& items)
{
    Assign(m_items, detail::ToQml(items), &DropDown::itemsChanged);
}

void DropDown::Pick(int index)
{
    // Closed and stored first, so that handlers find the new state.
    SetOpen(false);
    SetIndex(index);
    Notify(OnPicked, index);
    Q_EMIT picked(index);
}

} // namespace orbisk
