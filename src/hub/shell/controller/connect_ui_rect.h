#pragma once

#include "scene/layout/edge_anchors.h"

// These tie an edge of any object to a target, as a hub panel's `Connect…To` do for the panel. If either is missing,
// nothing happens.
namespace orbisk {

inline void ConnectUIRectTo(SceneObject* rect, Edge edge, const EdgeAnchor& anchor)
{
    if (rect && anchor.target)
        rect->Anchors().Set(edge, anchor);
}

inline void ConnectUIRectTopTo(SceneObject* rect, QQuickItem* target, float relative, int absolute)
{
    ConnectUIRectTo(rect, Edge::Top, {target, relative, absolute});
}

inline void ConnectUIRectBottomTo(SceneObject* rect, QQuickItem* target, float relative, int absolute)
{
    ConnectUIRectTo(rect, Edge::Bottom, {target, relative, absolute});
}

inline void ConnectUIRectRightTo(SceneObject* rect, QQuickItem* target, float relative, int absolute)
{
    ConnectUIRectTo(rect, Edge::Right, {target, relative, absolute});
}

inline void ConnectUIRectLeftTo(SceneObject* rect, QQuickItem* target, float relative, int absolute)
{
    ConnectUIRectTo(rect, Edge::Left, {target, relative, absolute});
}

} // namespace orbisk
