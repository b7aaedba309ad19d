#pragma once

#include <Qt>

/// The keys as they were at the start of this frame, whichever item has the focus. Repeats do not count.
/// The keypad's Enter reads as Return, Shift+Tab as Tab, and a phone's Back as Escape.
namespace orbisk::Keyboard {

/// Tells the two Shift, Control or Alt keys apart.
enum class Side { Either, Left, Right };

/// Also in the frame of a stroke that was over before the frame began.
bool IsHeld(Qt::Key key, Side side = Side::Either);
bool WentDown(Qt::Key key, Side side = Side::Either);
bool WentUp(Qt::Key key, Side side = Side::Either);

/// Whether the keys go to a text field now.
bool IsTextInputFocused();

} // namespace orbisk::Keyboard
