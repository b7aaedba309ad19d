#pragma once

#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class Grid;
class Label;

/// A question with OK and Cancel. Any click but one on an OK that has an action runs the cancel action.
class GenericQueryEscapePanelManager : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, HidePanelOnClick, true)
    AUTHORED_REF(Label, TitleLabel)
    AUTHORED_REF(Label, TextLabel)
    AUTHORED_REF(Grid, ButtonsGrid)
    AUTHORED_REF(GenericClickable, OkButton)
    AUTHORED_REF(GenericClickable, CancelButton)
    Callback<> OkDelegate;
    Callback<> CancelDelegate;

    /// Does nothing: a query opens only with a text.
    void ShowPanel() {}
    virtual void ShowPanel(const std::string& textKey, Callback<> onOk, Callback<> onCancel, bool showOkButton = true,
                           bool showCancelButton = true, bool useLocalizer = true);
    /// Without `useLocalizer`, the keys are the texts themselves. An empty key clears its label.
    virtual void ShowPanel(const std::string& textKey, const std::string& titleKey, Callback<> onOk,
                           Callback<> onCancel, bool showOkButton, bool showCancelButton, bool useLocalizer);

    void OnClickableWasClicked(GenericClickable& clickable) override;
};

} // namespace orbisk
