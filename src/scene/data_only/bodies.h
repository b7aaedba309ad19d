#pragma once

#include "scene/objects/component.h"

#include <QVector2D>

// Components that are only data. The panel manager converts the colliders between their 2D and 3D forms and drops
// the bodies of converted panels; Qt Quick does the hit testing without them. To switch an object's input on and off,
// use its hit area.

namespace orbisk {

class BoxCollider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QVector3D, center)
    AUTHORED(QVector3D, size, 1, 1, 1)
    AUTHORED(bool, isTrigger)
};

class BoxCollider2D : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QVector2D, offset)
    AUTHORED(QVector2D, size, 1, 1)
    AUTHORED(bool, isTrigger)
};

class RigidBody : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, isKinematic)
    AUTHORED(bool, useGravity, true)
};

class RigidBody2D : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, isKinematic)
};

} // namespace orbisk
