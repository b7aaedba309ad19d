#pragma once

#include "hub/shell/sole_instance.h"
#include "scene/objects/component.h"

namespace orbisk {

/// The host for a task that has to go on while the panel that started it is hidden:
/// `RoutineManager::Instance()->StartTask(Refresh());`
class RoutineManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(RoutineManager)

private:
    void OnCreate() override { BecomeSoleInstance(this); }
};

} // namespace orbisk
