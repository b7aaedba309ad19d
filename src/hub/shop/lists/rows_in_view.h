#pragma once

#include <QtGlobal>

class QQuickItem;

namespace orbisk {

class ScrollView;

// Qt draws every item that is shown, clipped away or not, so the rows of a list beyond its view would cost each frame
// as much as those in it. A row that lies further than a margin from the view is made transparent, which the renderer
// skips, and opaque again once it comes within it. It keeps its activity, its place in the layout and its content, and
// the view's clip keeps input from it as before. Vertical views. Main thread only.

/// The default margin: room for what a row draws beyond its bounds, such as its shadow.
constexpr qreal ROW_OVERHANG = 48;

/// Whether the row lies within `margin` of the view.
bool MeetsView(const ScrollView& view, const QQuickItem& row, qreal margin = ROW_OVERHANG);
/// Draws the row if it meets the view, else leaves it out; says which.
bool DrawOnlyIfInView(const ScrollView& view, QQuickItem& row, qreal margin = ROW_OVERHANG);

} // namespace orbisk
