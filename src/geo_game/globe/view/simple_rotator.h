#pragma once

#include "scene/objects/component.h"

#include <QQuaternion>

namespace orbisk {

/// Turns its object about the pivot at a constant rate. The axis is in y-up coordinates, with z out of the screen.
class SimpleRotator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class UpdateConditions { OnUpdate, OnLateUpdate, OnFixedUpdate };
    Q_ENUM(UpdateConditions)
    enum class Space { World, Self };
    Q_ENUM(Space)

    AUTHORED(UpdateConditions, UpdateCondition, UpdateConditions::OnUpdate)
    AUTHORED(QVector3D, Axis)
    /// In degrees.
    AUTHORED(float, AnglePerSecond)
    AUTHORED(Space, RelativeTo, Space::Self)

private:
    class Turn;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void RotateIn(UpdateConditions phase, Seconds time);

    Turn* m_turn = nullptr;
};

} // namespace orbisk
