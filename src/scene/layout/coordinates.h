#pragma once

#include <QPointF>
#include <QRectF>

#include <array>

class QQuickItem;

// The one place where Qt's item coordinates (y down) meet the world's: reference units, y up, from the bottom left
// corner of the screen.

namespace orbisk {

QPointF ToWorld(const QQuickItem& item, QPointF pointInItem);
QPointF FromWorld(const QQuickItem& item, QPointF worldPoint);

/// Bottom left, top left, top right, bottom right.
std::array<QPointF, 4> WorldCorners(const QQuickItem& item);
/// `x()` and `y()` are the lower left corner.
QRectF WorldBounds(const QQuickItem& item);

/// The point that the item turns and scales about, in its own Qt coordinates.
QPointF PivotOf(const QQuickItem& item);

} // namespace orbisk
