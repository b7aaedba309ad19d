#pragma once

#include "ui/escape/generic_main_escape_panel_manager.h"

namespace orbisk {

/// The pause menu of a round. Closing its query resumes the round, instead of bringing the menu back.
/// It needs an `IEscapeMenuHost`.
class EscapeMenuPanel : public GenericMainEscapePanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(EscapeMenuPanel)

    AUTHORED_REF(GenericClickable, ContinueButton)

    void OnClickableWasClicked(GenericClickable& clickable) override;

private:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

    void OnQueryPanelHidePanel() override;
    void OnRestartQueryOkPressed() override;
    void OnMainMenuQueryOkPressed() override;
    void OnBookQueryOkPressed() override;
};

} // namespace orbisk
