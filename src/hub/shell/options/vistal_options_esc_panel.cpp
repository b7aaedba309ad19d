#include "hub/shell/options/vistal_options_esc_panel.h"

#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void VistalOptionsEscPanel::Start()
{
    GenericOptionsEscapePanelManager::Start();
    graphics_container_object->SetActive(false);
    if (QQuickItem* root = PanelManager::Instance()->GetRootTransform()) {
        Object().Anchors().Set(Edge::Right, {root, 1, 1});
        Object().Anchors().Set(Edge::Left, {root, 0, 0});
    }
}

Task VistalOptionsEscPanel::HidePanelImplementation()
{
    ApplyChangesInSettabels(GenericOptionsPanelSettables());
    co_await GenericOptionsEscapePanelManager::HidePanelImplementation();
}

void VistalOptionsEscPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    if (&clickable == ApplyButton.get())
        ApplyChangesInSettabels(GenericOptionsPanelSettables());
}

} // namespace orbisk
