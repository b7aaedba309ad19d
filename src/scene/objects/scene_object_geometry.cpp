/*
 * Translates between Qt's geometry, which places an item's top left corner with y downwards, and
 * positions of the pivot with y upwards. Local positions are relative to the parent item's pivot,
 * and world positions go through ToWorld and FromWorld. Depth is kept apart in m_localZ and added
 * up along the parents. A VisualTransform is made only when an offset or an uneven scale is first
 * set.
 */
#include "scene/layout/coordinates.h"
#include "scene/layout/edge_anchors.h"
#include "scene/objects/scene_object.h"

#include <QMatrix4x4>

namespace orbisk {

/// What Qt's own item properties lack: an offset that layouts do not see, and a scale that differs between the axes.
class VisualTransform final : public QQuickTransform {
public:
    explicit VisualTransform(QQuickItem& item) : QQuickTransform(&item), m_item(item) { appendToItem(&item); }

    void SetOffset(QPointF offset)
    {
        m_offset = offset;
        update();
    }

    QVector3D Stretch() const { return m_stretch; }
    void SetStretch(QVector3D stretch)
    {
        m_stretch = stretch;
        update();
    }

    // The steps act on a point from the last to the first. With the pivot at 50, a stretch of 2
    // and an offset of 10, x = 0 goes to -50, -100 and then -40, while the pivot itself only moves
    // to 60.
    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D pivot(PivotOf(m_item));
        matrix->translate(QVector3D(m_offset) + pivot);
        matrix->scale(m_stretch.x(), m_stretch.y());
        matrix->translate(-pivot);
    }

private:
    const QQuickItem& m_item;
    QPointF m_offset;
    QVector3D m_stretch{1, 1, 1};
};

namespace {

QPointF Flipped(QPointF vector)
{
    return {vector.x(), -vector.y()};
}

QPointF ParentPivot(const QQuickItem& item)
{
    return item.parentItem() ? PivotOf(*item.parentItem()) : QPointF();
}

float WorldZ(const SceneObject* object)
{
    return object ? object->LocalPosition().z() + WorldZ(object->Parent()) : 0;
}

} // namespace

// A 20 by 10 item at (30, 40), with centred pivots and a parent of 100 by 100, gives (30 + 10 -
// 50, 40 + 5 - 50) = (-10, -5), which is flipped to (-10, 5).
QVector3D SceneObject::LocalPosition() const
{
    return QVector3D(Flipped(position() + PivotOf(*this) - ParentPivot(*this))) + QVector3D(0, 0, m_localZ);
}

void SceneObject::SetLocalPosition(QVector3D local)
{
    m_localZ = local.z();
    setPosition(Flipped(local.toPointF()) + ParentPivot(*this) - PivotOf(*this));
}

QVector3D SceneObject::WorldPosition() const
{
    const QPointF pivot = position() + PivotOf(*this);
    return QVector3D(parentItem() ? ToWorld(*parentItem(), pivot) : Flipped(pivot)) + QVector3D(0, 0, WorldZ(this));
}

void SceneObject::SetWorldPosition(QVector3D world)
{
    // Stores only what the parents do not supply: for a world z of 5 below parents that add up to
    // 3, it is 2.
    m_localZ = world.z() - WorldZ(Parent());
    setPosition((parentItem() ? FromWorld(*parentItem(), world.toPointF()) : Flipped(world.toPointF())) -
                PivotOf(*this));
}

QVector3D SceneObject::LocalScale() const
{
    return (m_transform ? m_transform->Stretch() : QVector3D(1, 1, 1)) * static_cast<float>(scale());
}

void SceneObject::SetLocalScale(QVector3D factors)
{
    // Z counts too, so (2, 2, 1) is uneven. LocalScale multiplies Qt's scale by the stretch, so
    // one of the two is always reset to 1.
    const bool isUniform = factors.x() == factors.y() && factors.x() == factors.z();
    setScale(isUniform ? factors.x() : 1);
    if (m_transform || !isUniform)
        GetVisualTransform().SetStretch(isUniform ? QVector3D(1, 1, 1) : factors);
}

void SceneObject::SetVisualOffset(QPointF offset)
{
    GetVisualTransform().SetOffset(Flipped(offset));
}

VisualTransform& SceneObject::GetVisualTransform()
{
    if (!m_transform)
        m_transform = new VisualTransform(*this);
    return *m_transform;
}

EdgeAnchors& SceneObject::Anchors()
{
    return FindOrAddComponent<EdgeAnchors>();
}

} // namespace orbisk
