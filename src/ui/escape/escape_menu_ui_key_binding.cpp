/*
 * Turns the key events of each frame into press, click and selection notifications for the object.
 * An event must first pass the listening conditions, then the check of the panel's opacity, before
 * anything is sent. Whether a press was heard is remembered between frames, so that a release can
 * be matched to it.
 */
#include "ui/escape/escape_menu_ui_key_binding.h"

#include "platform/numeric/rounding.h"
#include "scene/data_only/ui_camera.h"
#include "scene/input/keyboard.h"
#include "scene/input/notifications.h"
#include "scene/layout/panel.h"
#include "scene/widgets/modal.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

bool IsKeyboardHeldByAnotherDialog(const SceneObject& object)
{
    // Focus inside a visible dialog blocks the key, unless this object lies within that same
    // dialog.
    const SceneObject* focused = SceneObject::Enclosing(object.window()->activeFocusItem());
    const Modal* dialog = focused ? focused->FindInParents<Modal>() : nullptr;
    return dialog && dialog->isVisible() && !dialog->isAncestorOf(&object);
}

} // namespace

bool EscapeMenuUIKeyBinding::IsModifierActive() const
{
    const bool isShiftHeld = Keyboard::IsHeld(Qt::Key_Shift);
    const bool isControlHeld = Keyboard::IsHeld(Qt::Key_Control);
    const bool isAltHeld = Keyboard::IsHeld(Qt::Key_Alt);
    // The flags add up as 0 or 1. With Shift alone set, Shift+Control also passes; with Shift and
    // Control set, Shift+Control+Alt does not, and with none set any held modifier blocks the key.
    if (Shift + Control + Alt == 1)
        return (Shift && isShiftHeld) || (Control && isControlHeld) || (Alt && isAltHeld);
    return Shift == isShiftHeld && Control == isControlHeld && Alt == isAltHeld;
}

bool EscapeMenuUIKeyBinding::IsListening() const
{
    return KeyCode != 0 && UiCamera::FindForLayer(Object().cameraLayer) && !Keyboard::IsTextInputFocused() &&
           IsModifierActive() && !IsKeyboardHeldByAnotherDialog(Object());
}

bool EscapeMenuUIKeyBinding::IsPanelVisible() const
{
    const auto* panel = FindInParents<Panel>();
    return panel && Approximately(panel->Alpha(), 1);
}

void EscapeMenuUIKeyBinding::Update()
{
    const auto key = static_cast<Qt::Key>(KeyCode);
    const bool wentDown = Keyboard::WentDown(key);
    const bool wentUp = Keyboard::WentUp(key);
    if (!(wentDown || wentUp) || !IsListening())
        return;

    // Recorded before acting and cleared after it, so that a key that goes down and up within one
    // frame still clicks. A release without an earlier press heard here does not.
    m_isPressed |= wentDown;
    if (ActivateIfPanelVisible && IsPanelVisible())
        Act(wentDown, wentUp && m_isPressed);
    m_isPressed &= !wentUp;
}

void EscapeMenuUIKeyBinding::Act(bool wentDown, bool wentUp)
{
    Notifications& notifications = Notifications::Instance();
    notifications.CurrentKey = static_cast<Qt::Key>(KeyCode);
    if (Press && wentDown)
        Notifications::Send(&Object(), &InputReceiver::OnPress, true);
    if (Click && wentUp) {
        Notifications::Send(&Object(), &InputReceiver::OnPress, false);
        Notifications::Click(Object());
    }
    // `IsListening` has already ruled out a focused text field, so this holds only if the
    // notifications just sent moved the focus into one.
    if (Select && wentUp && Keyboard::IsTextInputFocused())
        notifications.SetHovered(&Object());
    else if (Select && wentUp)
        notifications.SetSelected(&Object());
}

} // namespace orbisk
