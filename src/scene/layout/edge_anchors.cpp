/*
 * Works out an object's position and size from the edges it is tied to. `Set` and `Fill` release
 * the competing QML anchors, store the new ones and call `Apply`. That first brings the targets'
 * own anchors up to date, then finds each edge's place in the parent's coordinates and fits both
 * axes separately.
 */
#include "scene/layout/edge_anchors.h"

#include <QQmlProperty>
#include <QScopedValueRollback>

namespace orbisk {
namespace {

bool IsHorizontal(Edge edge)
{
    return edge == Edge::Left || edge == Edge::Right;
}

std::array<EdgeAnchor, 4> Filling(QQuickItem& target)
{
    return {{{&target, 0}, {&target, 1}, {&target, 0}, {&target, 1}}};
}

struct Span {
    qreal start;
    qreal length;
};

Span Fit(Span current, std::optional<qreal> start, std::optional<qreal> end)
{
    // Two ends decide the length, which never goes below 0. One end moves the span at its present
    // length: an end at 300 with length 100 starts at 200.
    if (start && end)
        return {*start, std::max(*end - *start, 0.0)};
    return {end ? *end - current.length : start.value_or(current.start), current.length};
}

// Mapping through the scaled root leaves noise, which would redraw a still screen.
qreal Steadied(qreal value)
{
    return std::round(value * 1024) / 1024;
}

} // namespace

void EdgeAnchors::Set(Edge edge, const EdgeAnchor& anchor)
{
    TakeOverFromQml(edge);
    m_edges[static_cast<std::size_t>(edge)] = anchor;
    Apply();
}

void EdgeAnchors::Fill(QQuickItem& target)
{
    // One edge for each axis is enough, as all QML anchors along that axis are released.
    TakeOverFromQml(Edge::Left);
    TakeOverFromQml(Edge::Top);
    m_edges = Filling(target);
    Apply();
}

void EdgeAnchors::TakeOverFromQml(Edge edge)
{
    const auto qmlAnchor = [this](const char* name) { return QQmlProperty(&Object(), QString("anchors.") + name); };
    // Read before the reset below, so that the three edges which `Set` leaves alone still follow
    // the filled item.
    if (auto* filled = qmlAnchor("fill").read().value<QQuickItem*>())
        m_edges = Filling(*filled);

    const auto alongAxis = IsHorizontal(edge) ? std::array{"fill", "centerIn", "left", "right", "horizontalCenter"}
                                              : std::array{"fill", "centerIn", "top", "bottom", "verticalCenter"};
    for (const char* name : alongAxis)
        qmlAnchor(name).reset();
}

void EdgeAnchors::UpdateLayout()
{
    if (Rule == AnchorRule::EveryFrame)
        Apply();
}

void EdgeAnchors::Apply()
{
    SceneObject& object = Object();
    // Objects anchored to each other in a circle would otherwise call one another without end.
    if (m_isApplying || !object.parentItem())
        return;
    const QScopedValueRollback applying(m_isApplying, true);
    ApplyTargetsFirst();

    const Span across = Fit({object.x(), object.width()}, PlaceOf(Edge::Left), PlaceOf(Edge::Right));
    const Span down = Fit({object.y(), object.height()}, PlaceOf(Edge::Top), PlaceOf(Edge::Bottom));
    object.setPosition({across.start, down.start});
    // Setting a size that has not changed would cut it loose from the implicit size.
    if (across.length != object.width())
        object.setWidth(across.length);
    if (down.length != object.height())
        object.setHeight(down.length);
}

void EdgeAnchors::ApplyTargetsFirst()
{
    const QQuickItem* previous = nullptr;
    for (const EdgeAnchor& anchor : m_edges) {
        QQuickItem* target = anchor.target;
        // Neighbouring edges with the same target share one lookup, as all four do after `Fill`.
        const SceneObject* object =
            std::exchange(previous, target) == target ? nullptr : SceneObject::Enclosing(target);
        if (EdgeAnchors* anchors = object ? object->FindInParents<EdgeAnchors>() : nullptr)
            anchors->UpdateLayout();
    }
}

std::optional<qreal> EdgeAnchors::PlaceOf(Edge edge) const
{
    const EdgeAnchor& anchor = Get(edge);
    const QQuickItem* target = anchor.target;
    if (!target)
        return std::nullopt;
    // Fractions count from the bottom, Qt's y from the top. For fraction 1 and offset -84, y is 0
    // in the target and the edge lies 84 below its top.
    const QPointF inTarget(target->width() * anchor.fraction, target->height() * (1 - anchor.fraction));
    const QPointF place = target->mapToItem(Object().parentItem(), inTarget);
    return Steadied(IsHorizontal(edge) ? place.x() + anchor.offset : place.y() - anchor.offset);
}

} // namespace orbisk
