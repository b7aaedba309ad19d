#pragma once

class QQuickItem;

// Qt arranges layouts just before it draws. These do it now, for code that measures what it has just changed.

namespace orbisk {

/// Arranges the layouts, rows, columns and grids at and below `item`.
void SettleLayout(QQuickItem& item);

/// The same, from the outermost one that has a say in the size of `item`.
void SettleLayoutAround(QQuickItem& item);

} // namespace orbisk
