#pragma once

#include "scene/objects/component.h"

#include <array>

namespace orbisk {

enum class Edge { Left, Right, Bottom, Top };

/// When anchors follow their targets, besides on demand.
enum class AnchorRule { OnEnable, EveryFrame, OnStart };

struct EdgeAnchor {
    Ref<QQuickItem> target;
    /// 0 is the target's left or bottom edge, 1 its right or top edge; values beyond lie outside it.
    float fraction = 0;
    /// Rightwards or upwards.
    int offset = 0;
};

/// Ties the edges of an object to any items of the scene. For what code re-anchors at run time; a layout that stays
/// uses QML's anchors. An edge without a target keeps the object's size.
///
///     topBar.Anchors().Set(Edge::Bottom, {&root, 1, -84});
class EdgeAnchors : public Component {
    Q_OBJECT

public:
    const EdgeAnchor& Get(Edge edge) const { return m_edges[static_cast<std::size_t>(edge)]; }

    /// Moves the edge at once. It takes over from the object's QML anchors; `anchors.fill` becomes four edge anchors.
    void Set(Edge edge, const EdgeAnchor& anchor);
    void Fill(QQuickItem& target);
    void Clear() { m_edges = {}; }

    /// Places the object now, after the anchored objects that it depends on. Works while inactive too.
    void Apply();

    AnchorRule Rule = AnchorRule::EveryFrame;

private:
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }
    void UpdateLayout() override;

    void TakeOverFromQml(Edge edge);
    void ApplyTargetsFirst();
    /// In the Qt coordinates of the parent item.
    std::optional<qreal> PlaceOf(Edge edge) const;

    std::array<EdgeAnchor, 4> m_edges;
    bool m_isApplying = false;
};

} // namespace orbisk
