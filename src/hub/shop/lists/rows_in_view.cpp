/*
 * Maps a row's rectangle into the view's own coordinates, tests only its vertical extent against
 * the view and margin, and turns the answer into opacity 1 or 0.
 */
#include "hub/shop/lists/rows_in_view.h"

#include "scene/widgets/scroll_view.h"

namespace orbisk {

bool MeetsView(const ScrollView& view, const QQuickItem& row, qreal margin)
{
    const QRectF place = view.mapRectFromItem(&row, QRectF(0, 0, row.width(), row.height()));
    return place.bottom() > -margin && place.top() < view.height() + margin;
}

bool DrawOnlyIfInView(const ScrollView& view, QQuickItem& row, qreal margin)
{
    const bool meets = MeetsView(view, row, margin);
    row.setOpacity(meets ? 1 : 0);
    return meets;
}

} // namespace orbisk
