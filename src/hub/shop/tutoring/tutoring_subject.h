#pragma once

namespace orbisk {

class Label;
class Sprite;

/// Shows a reward's subject on a tutoring row: the icon from the hub's atlas in the tutoring tint, and the name in
/// the hub's language when a label is given. A subject that the general data lacks leaves both blank.
/// Returns whether the subject was found.
bool ShowTutoringSubject(int subjectId, Sprite* sprite, Label* name);

} // namespace orbisk
