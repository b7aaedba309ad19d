/*
 * Records a key, announces it, and on the way down turns it into an edit of the target field. A
 * modifier therefore counts only between its own `KeyDown` and `KeyUp`, not after a `KeyPress`.
 */
#include "ui/keyboard/keyboard_input_simulator.h"

#include "scene/input/keyboard.h"
#include "scene/widgets/input.h"

namespace orbisk {

void KeyboardInputSimulator::KeyDown(int keyCode)
{
    m_down.insert(keyCode);
    OnKeySent.Raise(keyCode, true);
    Type(keyCode);
}

void KeyboardInputSimulator::KeyUp(int keyCode)
{
    m_down.erase(keyCode);
    OnKeySent.Raise(keyCode, false);
}

void KeyboardInputSimulator::KeyPress(int keyCode)
{
    KeyDown(keyCode);
    KeyUp(keyCode);
}

Input* KeyboardInputSimulator::Target() const
{
    Input* focused = Input::Focused();
    return focused ? focused : m_fallback;
}

void KeyboardInputSimulator::Type(int keyCode)
{
    Input* input = Target();
    if (!input)
        return;
    switch (keyCode) {
    // Handled before the modifier check, so erasing and submitting work with Control held too.
    case VirtualKey::Backspace:
        return input->Backspace();
    case VirtualKey::Return:
        return input->Submit();
    default:
        break;
    }
    if (IsDown(VirtualKey::Control) || IsDown(VirtualKey::Menu))
        return;
    // Shift counts whether it is held on the virtual or the real keyboard.
    const bool shifted = IsDown(VirtualKey::Shift) || Keyboard::IsHeld(Qt::Key_Shift);
    const std::string characters =
        KeyboardLayoutManager::CharactersOf(KeyboardLayoutManager::SystemKeyboardLayout(), keyCode, shifted);
    if (!characters.empty())
        input->Insert(characters);
}

} // namespace orbisk
