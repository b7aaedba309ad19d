/*
 * Answers a click by showing the pause menu, provided that every blocking panel is null, hidden or
 * disappearing. A host that names no panels never blocks it.
 */
#include "ui/escape/escape_menu_button_panel.h"

#include "scene/objects/deferred.h"
#include "ui/escape/escape_menu_host.h"
#include "ui/escape/generic_main_escape_panel_manager.h"

#include <algorithm>

namespace orbisk {

void EscapeMenuButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    const auto isOutOfTheWay = [](const AbstractGenericPanelManager* panel) {
        return !panel || panel->VisibilityState() == VisibilityStates::Hidden ||
               panel->VisibilityState() == VisibilityStates::Disappearing;
    };
    if (!std::ranges::all_of(Runtime::Get<IEscapeMenuHost>().BlockingPanels(), isOutOfTheWay))
        return;
    // The menu found is kept in `GameEscapePanel`, so later clicks skip the search.
    if (!GameEscapePanel && !GameEscapeScreenName.empty())
        GameEscapePanel = Deferred::Find<GenericMainEscapePanelManager>(GameEscapeScreenName, Object(), true);
    if (GameEscapePanel)
        GameEscapePanel->ShowPanel();
}

} // namespace orbisk
