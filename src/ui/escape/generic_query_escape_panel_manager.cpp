/*
 * Shows a question with up to two buttons and passes the answer to one of two callbacks. Each
 * opening replaces the texts, the callbacks and the visible buttons of the one before, so one
 * panel can serve many questions.
 */
#include "ui/escape/generic_query_escape_panel_manager.h"

#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "ui/escape/label_key.h"

namespace orbisk {
namespace {

void Fill(Label* label, const std::string& key, bool useLocalizer)
{
    if (label && useLocalizer)
        ShowKey(*label, key);
    else if (label)
        label->SetText(key);
}

} // namespace

void GenericQueryEscapePanelManager::ShowPanel(const std::string& textKey, Callback<> onOk, Callback<> onCancel,
                                               bool showOkButton, bool showCancelButton, bool useLocalizer)
{
    ShowPanel(textKey, "", std::move(onOk), std::move(onCancel), showOkButton, showCancelButton, useLocalizer);
}

void GenericQueryEscapePanelManager::ShowPanel(const std::string& textKey, const std::string& titleKey, Callback<> onOk,
                                               Callback<> onCancel, bool showOkButton, bool showCancelButton,
                                               bool useLocalizer)
{
    // Names the base class, because this class's own `ShowPanel()` without arguments does nothing.
    ClickablesPanel::ShowPanel();
    OkDelegate = std::move(onOk);
    CancelDelegate = std::move(onCancel);
    Fill(TitleLabel, titleKey, useLocalizer);
    Fill(TextLabel, textKey, useLocalizer);
    // Both buttons must be set, while the labels and the grid may be null.
    OkButton->Object().SetActive(showOkButton);
    CancelButton->Object().SetActive(showCancelButton);
    if (ButtonsGrid)
        ButtonsGrid->RepositionLater();
}

void GenericQueryEscapePanelManager::OnClickableWasClicked(GenericClickable& clickable)
{
    // Hides before the callback runs, so that a callback which opens this query again is not
    // followed by a hide.
    if (HidePanelOnClick)
        HidePanel();
    if (IsNotNullAndEqualsTo(OkButton, clickable) && OkDelegate)
        OkDelegate();
    else
        CancelDelegate();
}

} // namespace orbisk
