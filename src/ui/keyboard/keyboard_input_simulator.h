#pragma once

#include "platform/runtime/event.h"
#include "ui/keyboard/keyboard_layouts.h"

#include <set>

namespace orbisk {

class Input;

/// Turns virtual keys into typing in a text field, as the system would for a real keyboard: it knows which keys are
/// down, types the character of a key in the current layout, erases with Backspace and submits with Return. While
/// Control or Alt is down, character keys type nothing. Main thread only.
class KeyboardInputSimulator {
public:
    /// Every key sent, down (true) or up, in order; a press is a down and an up.
    Event<int, bool> OnKeySent;

    /// The field that gets the keys when none has the focus.
    void SetFallbackTarget(Input* input) { m_fallback = input; }

    void KeyDown(int keyCode);
    void KeyUp(int keyCode);
    void KeyPress(int keyCode);

    bool IsDown(int keyCode) const { return m_down.contains(keyCode); }

private:
    void Type(int keyCode);
    Input* Target() const;

    std::set<int> m_down;
    Input* m_fallback = nullptr;
};

} // namespace orbisk
