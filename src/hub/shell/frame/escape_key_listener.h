#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// While its object is active, Escape opens the hub's escape menu, unless a dialog, a drop-down list or a text field
/// has the key.
class EscapeKeyListener : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Update() override;

    bool m_keyboardWasInModal = false;
};

} // namespace orbisk
