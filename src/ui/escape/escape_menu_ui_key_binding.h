#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Lets a key press, click or select its object while the panel around it is fully opaque:
/// `EscapeMenuUIKeyBinding { keyCode: Qt.Key_Escape }`. It leaves alone the keys of a text field or of another dialog.
class EscapeMenuUIKeyBinding : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 0 is no key.
    AUTHORED(int, KeyCode)
    AUTHORED(bool, ActivateIfPanelVisible, true)

    // The actions: a click and a selection follow the release, and a press the key going down.
    AUTHORED(bool, Click, true)
    AUTHORED(bool, Press)
    AUTHORED(bool, Select)

    // A single modifier only has to be held. With none or several, exactly those must be.
    AUTHORED(bool, Shift)
    AUTHORED(bool, Control)
    AUTHORED(bool, Alt)

    bool IsModifierActive() const;

private:
    void Update() override;
    bool IsListening() const;
    bool IsPanelVisible() const;
    void Act(bool wentDown, bool wentUp);

    bool m_isPressed = false;
};

} // namespace orbisk
