#pragma once

#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class GenericMainEscapePanelManager;

/// The button that opens the pause menu, unless one of the `IEscapeMenuHost`'s blocking panels is in the way.
class EscapeMenuButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(EscapeMenuButtonPanel)

    AUTHORED_REF(GenericMainEscapePanelManager, GameEscapePanel)
    /// Of the `Deferred` that holds the menu, when it is built only as it first opens; `GameEscapePanel` is then the
    /// one found in it.
    AUTHORED_TEXT(GameEscapeScreenName)

    void OnClickableWasClicked(GenericClickable& clickable) override;

private:
    void OnCreate() override { SetInstance(this); }
};

} // namespace orbisk
