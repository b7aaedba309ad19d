#include "hub/shell/frame/escape_key_listener.h"

#include "hub/shell/banner_manager.h"
#include "scene/input/keyboard.h"
#include "scene/stage/scene.h"
#include "scene/widgets/modal.h"

namespace orbisk {

void EscapeKeyListener::Update()
{
    if (!Keyboard::WentDown(Qt::Key_Escape) || Keyboard::IsTextInputFocused())
        return;
    // A dialog that this very stroke has closed is still active, because it fades out.
    if (!Scene::Instance().Find<Modal>(Inactive::Skip))
        BannerManager::Instance()->ShowEscMenu();
}

} // namespace orbisk
