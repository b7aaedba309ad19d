#include "hub/shell/frame/escape_key_listener.h"

#include "hub/shell/banner_manager.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/modal.h"

namespace orbisk {

void EscapeKeyListener::Update()
{
    if (!Keyboard::WentDown(Qt::Key_Escape) || Keyboard::IsTextInputFocused())
        return;
    // A dialog that this very stroke has closed is still active, because it fades out.
    BannerManager& hub = *BannerManager::Instance();
    if (!hub.FindInChildren<Modal>() && !hub.global_blocker_panel_ui.IsVisible())
        hub.ShowEscMenu();
}

} // namespace orbisk
