#pragma once

#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

/// A row of the list of resolutions. One with the default id chooses nothing, and so closes the list.
class ResolutionListClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    int Id = -9999;
};

/// The list of resolutions. All its clickables are rows.
class ResolutionScrollListEscapePanelManager : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<ResolutionListClickable&> ClickableWasClicked;

    void OnClickableWasClicked(GenericClickable& clickable) override;

private:
    Task ShowPanelImplementation() override;
};

} // namespace orbisk
