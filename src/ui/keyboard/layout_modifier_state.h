#pragma once

#include "platform/runtime/event.h"

namespace orbisk {

class KeyboardInputSimulator;

struct LayoutModifierStateChangedArgs {
    int KeyCode = 0;
    bool Pressed = false;
};

/// The latch of one modifier of the on-screen keyboard: Shift (16), Control (17) or Alt (18). A tap on screen presses
/// it down until the next tap; holding the physical key presses it too, without a key of our own being sent.
class LayoutModifierState {
public:
    LayoutModifierState(int keyCode, KeyboardInputSimulator& simulator) : KeyCode(keyCode), m_simulator(simulator) {}

    const int KeyCode;
    Event<const LayoutModifierState&, const LayoutModifierStateChangedArgs&> OnLayoutModifierStateChanged;

    bool KeyPressed() const { return m_keyPressed; }
    /// Sends the key down or up unless the physical key holds it, and raises the change event.
    void SetKeyPressed(bool pressed);
    /// Whether the on-screen key pressed it, so that a released physical key leaves it alone.
    bool OnScreenKeyPressed() const { return m_onScreenKeyPressed; }

    /// Whether the physical key is held now, left or right.
    bool IsPhysicalKeyHeld() const;

private:
    KeyboardInputSimulator& m_simulator;
    bool m_keyPressed = false;
    bool m_onScreenKeyPressed = false;
};

} // namespace orbisk
