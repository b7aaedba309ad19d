#include "hub/shell/frame/escape_key_listener.h"

#include "hub/shell/banner_manager.h"
#include "scene/input/keyboard.h"

namespace orbisk {

void EscapeKeyListener::Update()
{
    if (!Keyboard::WentDown(Qt::Key_Escape) || Keyboard::IsTextInputFocused())
        return;
    BannerManager& hub = *BannerManager::Instance();
    if (!hub.IsDialogOpen() && !hub.global_blocker_panel_ui.IsVisible())
        hub.ShowEscMenu();
}

} // namespace orbisk
