#pragma once

#include <cstddef>

class QQuickItem;

namespace orbisk {

/// Edges as fractions of the screen, from its bottom left corner. They may lie beyond it.
struct SelectorPlacement {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Where a filter's drop-down list of `rows` rows opens: from the top left corner of the widget that was pressed.
/// Sizes count as on a screen 720 high, so in portrait the list is larger and starts further up and left.
SelectorPlacement PlaceSelectorAt(const QQuickItem& widget, std::size_t rows);

} // namespace orbisk
