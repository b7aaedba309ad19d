#include "hub/shell/frame/escape_key_listener.h"

#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/modal.h"

#include <QQuickWindow>

#include <utility>

namespace orbisk {
namespace {

/// Whether a modal, such as an open drop-down list, holds the keyboard: its own Escape closes it.
bool IsKeyboardInModal(const QQuickItem& any)
{
    const QQuickWindow* window = any.window();
    for (const QQuickItem* item = window ? window->activeFocusItem() : nullptr; item; item = item->parentItem()) {
        if (qobject_cast<const Modal*>(item))
            return true;
    }
    return false;
}

} // namespace

void EscapeKeyListener::Update()
{
    // The stroke came after the last frame, so the last frame tells who had it. A modal that it closed is gone by now.
    const bool wasInModal = std::exchange(m_keyboardWasInModal, IsKeyboardInModal(Object()));
    if (!Keyboard::WentDown(Qt::Key_Escape) || Keyboard::IsTextInputFocused() || wasInModal)
        return;
    if (!HubFacts::Current()->IsDialogOpen() && !SharedPanels::Blocker()->IsVisible())
        NavigationFlow::Current()->ShowEscMenu();
}

} // namespace orbisk
