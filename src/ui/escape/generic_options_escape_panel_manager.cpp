/*
 * Runs an editing session on the options. Opening stores the current state and lets the setters
 * among the registered elements load it; a click then either applies the setters and saves, or
 * puts the backup back in place of the current data. The setters are gathered anew each time, so
 * elements registered in between are included.
 */
#include "ui/escape/generic_options_escape_panel_manager.h"

#include "app_services/options/game_options.h"
#include "ui/options/option_setter.h"

namespace orbisk {
namespace {

// Closing the panel applies the resolution again, which must not undo what the user did to the window by hand.
void AdoptWindowSize()
{
    const DisplayDevice& display = DisplayDevice::Instance();
    GameOptionsData& options = GameOptions::CurrentOptionsData();
    // Both the window and the stored options must be windowed, or a full-screen size would be
    // taken for the user's choice of window.
    const bool isWindowed = !display.IsMobile() && !display.IsFullScreen() && !options.FullScreen();
    if (isWindowed && options.Resolution() != display.Resolution())
        options.SetResolution(display.Resolution());
}

} // namespace

std::vector<IGenericOptionsPanelSettable*> GenericOptionsEscapePanelManager::GenericOptionsPanelSettables() const
{
    std::vector<IGenericOptionsPanelSettable*> setters;
    for (AbstractGenericElement* element : RegisteredElements()) {
        if (auto* setter = dynamic_cast<IGenericOptionsPanelSettable*>(element))
            setters.push_back(setter);
    }
    return setters;
}

Task GenericOptionsEscapePanelManager::ShowPanelImplementation()
{
    // Precedes the save, so that the adopted size is part of what is saved.
    AdoptWindowSize();
    GameOptions::SaveOptions();
    // The setters are initialized before the panel is shown, so it does not appear with stale
    // values.
    for (IGenericOptionsPanelSettable* setter : GenericOptionsPanelSettables())
        setter->Initialize();
    co_await ClickablesPanel::ShowPanelImplementation();
}

void GenericOptionsEscapePanelManager::OnClickableWasClicked(GenericClickable& clickable)
{
    if (IsNotNullAndEqualsTo(ApplyButton, clickable))
        ApplyChangesInSettabels(GenericOptionsPanelSettables());
    else
        GameOptions::SetCurrentOptionsData(GameOptions::BackupOptionsData());
    HidePanel();
}

void GenericOptionsEscapePanelManager::ApplyChangesInSettabels(
    const std::vector<IGenericOptionsPanelSettable*>& setters)
{
    for (IGenericOptionsPanelSettable* setter : setters)
        setter->ApplyChanges();
    if (!setters.empty())
        GameOptions::SaveOptions();
}

} // namespace orbisk
