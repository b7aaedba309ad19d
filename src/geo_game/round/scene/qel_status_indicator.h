#pragma once

#include "scene/objects/component.h"
#include "scene/widgets/label.h"

namespace orbisk {

/// Shows one object while somebody is signed in and the server can be reached, and the other otherwise.
class QELStatusIndicator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(SceneObject, LogedInObject)
    AUTHORED_REF(SceneObject, LogedOutObject)

    void QELStatusUpdate();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Subscribe();
    void Unsubscribe();
};

/// Keeps a user-name label hidden through every change of the session and of the language.
class QELUserName : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, UserNameLabel)

    void QELStatusUpdate();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Subscribe();
    void Unsubscribe();
};

} // namespace orbisk
