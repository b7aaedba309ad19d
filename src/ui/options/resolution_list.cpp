/*
 * Turns a click on a row into a typed event, and resets the scroll position before the list is
 * shown.
 */
#include "ui/options/resolution_list.h"

#include "scene/widgets/scroll_view.h"

namespace orbisk {

void ResolutionScrollListEscapePanelManager::OnClickableWasClicked(GenericClickable& clickable)
{
    // The reference cast throws `std::bad_cast` for a clickable that is not a row.
    ClickableWasClicked.Raise(dynamic_cast<ResolutionListClickable&>(clickable));
}

Task ResolutionScrollListEscapePanelManager::ShowPanelImplementation()
{
    if (auto* view = FindInChildren<ScrollView>())
        view->ResetPosition();
    co_await ClickablesPanel::ShowPanelImplementation();
}

} // namespace orbisk
