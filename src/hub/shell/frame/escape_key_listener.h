#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// While its object is active, Escape opens the hub's escape menu, unless a dialog or a text field has the key.
class EscapeKeyListener : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Update() override;
};

} // namespace orbisk
