#include "scene/objects/scene_object.h"

// Accepting Qt's events only keeps them from the items beneath; the notifications come from `PointerRouter`.

namespace orbisk {

void SceneObject::SetHitArea(bool hasHitArea)
{
    if (std::exchange(m_hitArea, hasHitArea) == hasHitArea)
        return;
    setAcceptedMouseButtons(hasHitArea ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(hasHitArea);
    Q_EMIT hitAreaChanged();
}

bool SceneObject::contains(const QPointF& point) const
{
    if (m_hitMargin == 0)
        return QQuickItem::contains(point);
    return boundingRect().adjusted(-m_hitMargin, -m_hitMargin, m_hitMargin, m_hitMargin).contains(point);
}

void SceneObject::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(m_hitArea);
}

void SceneObject::hoverEnterEvent(QHoverEvent* event)
{
    event->setAccepted(m_hitArea);
}

void SceneObject::hoverMoveEvent(QHoverEvent* event)
{
    event->setAccepted(m_hitArea);
}

void SceneObject::wheelEvent(QWheelEvent* event)
{
    // A row lets the wheel through to its list; a dialog keeps it from the page behind.
    const QQuickItem* list = parentItem();
    while (list && !list->inherits("QQuickFlickable"))
        list = list->parentItem();
    event->setAccepted(m_hitArea && !list);
}

} // namespace orbisk
