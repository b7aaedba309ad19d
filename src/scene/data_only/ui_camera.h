#pragma once

#include "scene/objects/component.h"

#include <QColor>

namespace orbisk {

/// The settings of a camera, as data: the window itself draws every layer and delivers all input.
/// The root has one that serves all layers; others in the scene come before it.
class UiCamera : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EventType { World3D, Ui3D, World2D, Ui2D };
    Q_ENUM(EventType)

    /// The running camera that serves a `SceneObject::cameraLayer`, or null.
    static UiCamera* FindForLayer(int layer);

    AUTHORED(EventType, eventType, EventType::Ui3D)
    /// Bit n stands for layer n.
    AUTHORED(int, layerMask, -1)
    AUTHORED(QColor, background, Qt::black)
};

} // namespace orbisk
