#pragma once

#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class IGenericOptionsPanelSettable;

/// Edits the options through the setters within it. `ApplyButton` applies and saves them; any other clickable brings
/// back the options as they were when it opened. Either closes it.
class GenericOptionsEscapePanelManager : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(GenericClickable, ApplyButton)

    virtual std::vector<IGenericOptionsPanelSettable*> GenericOptionsPanelSettables() const;
    /// Saves once, after the last; with no setters it saves nothing.
    virtual void ApplyChangesInSettabels(const std::vector<IGenericOptionsPanelSettable*>& setters);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    Task ShowPanelImplementation() override;
};

} // namespace orbisk
