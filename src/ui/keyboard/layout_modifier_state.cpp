#include "ui/keyboard/layout_modifier_state.h"

#include "scene/input/keyboard.h"
#include "ui/keyboard/keyboard_input_simulator.h"
#include "ui/keyboard/keyboard_layouts.h"

namespace orbisk {

bool LayoutModifierState::IsPhysicalKeyHeld() const
{
    switch (KeyCode) {
    case VirtualKey::Shift:
        return Keyboard::IsHeld(Qt::Key_Shift);
    case VirtualKey::Control:
        return Keyboard::IsHeld(Qt::Key_Control);
    case VirtualKey::Menu:
        return Keyboard::IsHeld(Qt::Key_Alt);
    default:
        return false;
    }
}

void LayoutModifierState::SetKeyPressed(bool pressed)
{
    if (pressed == m_keyPressed)
        return;
    m_keyPressed = pressed;
    // The physical key already tells the system; a second key-down would stick.
    if (m_onScreenKeyPressed || !IsPhysicalKeyHeld()) {
        if (pressed)
            m_simulator.KeyDown(KeyCode);
        else
            m_simulator.KeyUp(KeyCode);
        m_onScreenKeyPressed = pressed;
    }
    OnLayoutModifierStateChanged.Raise(*this, {KeyCode, pressed});
}

} // namespace orbisk
