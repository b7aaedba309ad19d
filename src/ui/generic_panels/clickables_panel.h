#pragma once

#include "ui/generic_panels/generic_element.h"
#include "ui/generic_panels/generic_panel_manager_with_tweens.h"

namespace orbisk {

/// The base of a tweened panel with buttons: derive from it and override `OnClickableWasClicked`.
class ClickablesPanel : public GenericPanelManagerWithTweens, public IElementsManaging, public IClickableManaging {
    Q_OBJECT
    QML_ANONYMOUS
};

} // namespace orbisk
