#pragma once

#include "scene/layout/edge_anchors.h"

namespace orbisk {

/// Where a card goes, and what its edges follow.
struct AnchoringInfo {
    Ref<QQuickItem> parent;
    EdgeAnchor left;
    EdgeAnchor right;
    EdgeAnchor bottom;
    EdgeAnchor top;
    AnchorRule updatingRule = AnchorRule::EveryFrame;
};

} // namespace orbisk
