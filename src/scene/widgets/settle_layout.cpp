/*
 * Forces pending layout to happen now, so that sizes can be read in the same frame.
 */
#include "scene/widgets/settle_layout.h"

#include "scene/widgets/grid.h"

namespace orbisk {
namespace {

bool ArrangesChildren(const QQuickItem& item)
{
    return item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner") || qobject_cast<const Grid*>(&item);
}

} // namespace

void SettleLayout(QQuickItem& item)
{
    // Widths pass down, and the heights of wrapped text then pass back up.
    const bool arranges = ArrangesChildren(item);
    if (arranges)
        item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        SettleLayout(*child);
    if (arranges)
        item.ensurePolished();
}

void SettleLayoutAround(QQuickItem& item)
{
    QQuickItem* outermost = &item;
    // The climb goes on past parents that arrange nothing, since one further out may still set
    // this item's width. It ends at a flickable, so what surrounds a scrolled list is not walked.
    for (QQuickItem* above = item.parentItem(); above && !above->inherits("QQuickFlickable");
         above = above->parentItem()) {
        if (ArrangesChildren(*above))
            outermost = above;
    }
    SettleLayout(*outermost);
}

} // namespace orbisk
