/*
 * Adds a small turn to an item on each tick of the chosen update phase. The three update callbacks
 * all lead to `RotateIn`, which ignores the phases not chosen, and the steps gather in one
 * transform per item, so several rotators add up.
 */
#include "geo_game/globe/view/simple_rotator.h"

#include "platform/runtime/main_loop.h"
#include "scene/layout/coordinates.h"
#include "scene/objects/lifecycle.h"

#include <QMatrix4x4>

namespace orbisk {

/// An item's own rotation knows only the z axis. All rotators of one item share this one.
class SimpleRotator::Turn final : public QQuickTransform {
public:
    static Turn* Of(QQuickItem& item)
    {
        for (QObject* child : item.children()) {
            if (auto* turn = dynamic_cast<Turn*>(child))
                return turn;
        }
        return new Turn(item);
    }

    void Add(const QQuaternion& step, Space space)
    {
        // The right-hand factor acts first: a step on the right turns about the item's own,
        // already turned axes, one on the left about fixed axes. Normalizing stops rounding errors
        // from growing over many steps.
        m_rotation = (space == Space::Self ? m_rotation * step : step * m_rotation).normalized();
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D pivot(PivotOf(m_item));
        // Read from the last call up, as a point meets them: pivot to the origin, y flipped up,
        // turn, and both undone.
        matrix->translate(pivot);
        matrix->scale(1, -1, 1);
        matrix->rotate(m_rotation);
        matrix->scale(1, -1, 1);
        matrix->translate(-pivot);
    }

private:
    // As a child of the item it is found again by `Of` and deleted with the item.
    explicit Turn(QQuickItem& item) : QQuickTransform(&item), m_item(item) { appendToItem(&item); }

    QQuickItem& m_item;
    QQuaternion m_rotation;
};

void SimpleRotator::OnCreate()
{
    m_turn = Turn::Of(Object());
}

void SimpleRotator::Update()
{
    RotateIn(UpdateConditions::OnUpdate, MainLoop::Instance().DeltaTime());
}

void SimpleRotator::LateUpdate()
{
    RotateIn(UpdateConditions::OnLateUpdate, MainLoop::Instance().DeltaTime());
}

void SimpleRotator::FixedUpdate()
{
    RotateIn(UpdateConditions::OnFixedUpdate, FIXED_STEP);
}

void SimpleRotator::RotateIn(UpdateConditions phase, Seconds time)
{
    if (phase == UpdateCondition && !Axis.isNull())
        m_turn->Add(QQuaternion::fromAxisAndAngle(Axis, AnglePerSecond * static_cast<float>(time.count())), RelativeTo);
}

} // namespace orbisk
