/*
 * Shows the busy overlay with or without its stop button, and reports a press only if the button
 * was offered.
 */
#include "hub/shell/dialogs/processing_panel_ui.h"

#include "hub/shell/hub_log.h"

namespace orbisk {

void ProcessingPanelUI::Show(float time, bool useMissClick)
{
    m_useMissClick = useMissClick;
    MissClickButton->SetActive(useMissClick);
    Show(time);
}

void ProcessingPanelUI::DoMissClickPressed()
{
    if (!m_useMissClick)
        return;
    // Hiding comes before the event, so a listener that shows the overlay again is not undone by
    // this call.
    Hide();
    LogInfo(AtNow("ProcessingPanelUI DoMissClickPressed"));
    OnMissClickPressed.Raise();
}

} // namespace orbisk
