#include "scene/objects/component.h"

#include "scene/objects/lifecycle.h"

#include <QQmlInfo>

namespace orbisk {

Component::Component(QObject* parent) : QObject(parent), m_serial(m_lifecycle->NextOrder()) {}

Component::~Component()
{
    Detach();
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    SyncRunning();
    Q_EMIT enabledChanged();
}

void Component::classBegin()
{
    // Asked now, because a default property that is an alias moves this to another parent.
    m_item = qobject_cast<QQuickItem*>(parent());
}

void Component::componentComplete()
{
    for (QObject* above = parent(); above && !m_item; above = above->parent())
        m_item = qobject_cast<QQuickItem*>(above);

    SceneObject* object = SceneObject::Enclosing(m_item);
    if (!object) {
        qmlWarning(this) << "A component must be written inside a SceneObject";
        return;
    }
    object->Attach(*this);
    if (!std::exchange(object->m_hasNewcomers, true))
        m_lifecycle->Expect(*object);
}

void Component::TearDown()
{
    RunLastHooks();
    MarkDestroyed();
    Detach();
}

void Component::Detach()
{
    // A destroyed component has left the list already, and may outlive its object.
    if (m_object && std::exchange(m_isListed, false))
        std::erase(m_object->m_components, this);
}

} // namespace orbisk
