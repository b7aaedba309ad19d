#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// A development aid: records which objects stand under its own, where and how, and tells in the log what has changed
/// since. Main thread only.
class StateSaver : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct ObjectState {
        std::string Name;
        /// Its path from the top of its hierarchy.
        std::string Hierarchy;
        Ref<SceneObject> Object;
        bool State = false;
        int Layer = 0;
    };

    AUTHORED(bool, CheckStatesOnAwake, true)
    std::vector<ObjectState> States;

    /// Its own object and every one below it, active or not.
    Q_INVOKABLE void SaveStates();
    Q_INVOKABLE void CheckStates();

private:
    void OnCreate() override;
};

} // namespace orbisk
