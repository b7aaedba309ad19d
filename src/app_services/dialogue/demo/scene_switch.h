#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Lets a button of an example screen open another scene: `SceneSwitch { id: go }` and `onClicked: go.Load("Name")`.
class SceneSwitch : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// At the end of the frame, as every scene change.
    Q_INVOKABLE void Load(const QString& sceneName);
};

} // namespace orbisk
