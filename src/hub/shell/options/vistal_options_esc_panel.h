#pragma once

#include "ui/escape/generic_options_escape_panel_manager.h"

namespace orbisk {

/// The hub's options page. Unlike the game's dialog it stays open on Apply, keeps the changes however it is closed,
/// and never offers the graphics settings.
class VistalOptionsEscPanel : public GenericOptionsEscapePanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnClickableWasClicked(GenericClickable& clickable) override;

private:
    void Start() override;
    Task HidePanelImplementation() override;

    AUTHORED_REF(SceneObject, graphics_container_object)
};

} // namespace orbisk
