/*
 * Keeps the graphics settings hidden, ties the page's sides to the root, and applies changes both
 * on Apply and on hiding.
 */
#include "hub/shell/options/vistal_options_esc_panel.h"

#include "hub/shell/controller/connect_ui_rect.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void VistalOptionsEscPanel::Start()
{
    GenericOptionsEscapePanelManager::Start();
    graphics_container_object->SetActive(false);
    QQuickItem* root = PanelManager::Instance()->GetRootTransform();
    ConnectUIRectRightTo(&Object(), root, 1, 1);
    ConnectUIRectLeftTo(&Object(), root, 0, 0);
}

Task VistalOptionsEscPanel::HidePanelImplementation()
{
    // Applied before the base's hiding is awaited, so the changes do not wait for it to finish.
    ApplyChangesInSettabels(GenericOptionsPanelSettables());
    co_await GenericOptionsEscapePanelManager::HidePanelImplementation();
}

void VistalOptionsEscPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // The base handler is not called, so other clickables do nothing here.
    if (&clickable == ApplyButton.get())
        ApplyChangesInSettabels(GenericOptionsPanelSettables());
}

} // namespace orbisk
