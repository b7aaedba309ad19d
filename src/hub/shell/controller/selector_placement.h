#pragma once

#include "hub/content/selector/omni_selector.h"

#include <QRectF>
#include <QSizeF>

#include <cstddef>

namespace orbisk {

/// Where the hub opens a drop-down list of `rows` rows at `widget`: 300 wide and 50 a row in the UI's units, its left
/// edge at the widget's left edge and its top at the widget's top. It is not pushed back inside the screen. Takes the
/// widget's bounds and the screen in the UI's units, y up, and gives the list's edges as shares of the screen.
OmniSelector::AnchorPreset PlaceHubSelector(QRectF widget, QSizeF screen, std::size_t rows);

} // namespace orbisk
