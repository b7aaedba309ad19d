/*
 * Converts points by way of the item's topmost ancestor below the window's content item. Qt maps
 * between the two, including turns and scales, and `FlippedIn` turns y over; corners and bounds
 * are built on `ToWorld`.
 */
#include "scene/layout/coordinates.h"

#include <QPolygonF>
#include <QQuickItem>
#include <QQuickWindow>

namespace orbisk {
namespace {

/// The UI root; or, for an item outside the window, the top of its own tree.
const QQuickItem& TopOf(const QQuickItem& item)
{
    const QQuickItem* windowItem = item.window() ? item.window()->contentItem() : nullptr;
    const QQuickItem* top = &item;
    while (top->parentItem() && top->parentItem() != windowItem)
        top = top->parentItem();
    return *top;
}

QPointF FlippedIn(const QQuickItem& top, QPointF point)
{
    // Its own inverse, so it serves both directions: in a height of 600, y 100 becomes 500, and
    // 500 becomes 100.
    return {point.x(), top.height() - point.y()};
}

} // namespace

QPointF ToWorld(const QQuickItem& item, QPointF pointInItem)
{
    const QQuickItem& top = TopOf(item);
    return FlippedIn(top, item.mapToItem(&top, pointInItem));
}

QPointF FromWorld(const QQuickItem& item, QPointF worldPoint)
{
    const QQuickItem& top = TopOf(item);
    return item.mapFromItem(&top, FlippedIn(top, worldPoint));
}

std::array<QPointF, 4> WorldCorners(const QQuickItem& item)
{
    const QRectF rect({}, item.size());
    return {ToWorld(item, rect.bottomLeft()), ToWorld(item, rect.topLeft()), ToWorld(item, rect.topRight()),
            ToWorld(item, rect.bottomRight())};
}

QRectF WorldBounds(const QQuickItem& item)
{
    const auto corners = WorldCorners(item);
    // For a turned item this is the upright box around it.
    return QPolygonF(QList<QPointF>(corners.begin(), corners.end())).boundingRect();
}

QPointF PivotOf(const QQuickItem& item)
{
    // The nine origins are numbered row by row.
    const int origin = item.transformOrigin();
    // `Center` is 4, column 1 of row 1, which gives half the width and half the height.
    return {item.width() * (origin % 3) / 2, item.height() * (origin / 3) / 2};
}

} // namespace orbisk
