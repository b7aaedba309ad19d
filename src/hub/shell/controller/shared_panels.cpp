/*
 * Lets a page reach a few of the hub's panels and its keyboard without including the hub. Every
 * call looks the hub up again, so a result should not be kept beyond the hub's life.
 */
#include "hub/shell/controller/shared_panels.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

namespace orbisk {
namespace {

// Returns the address of the slot inside the hub's table. Non-null therefore means that a hub
// exists, not that the panel in the slot has been built.
template <class T>
const PanelOf<T>* FieldOfTheHub(PanelOf<T> HubPanels::*field)
{
    const BannerManager* hub = BannerManager::Instance();
    return hub ? &(hub->Panels().*field) : nullptr;
}

} // namespace

const PanelOf<YesNoPanelUI>* SharedPanels::YesNo()
{
    return FieldOfTheHub(&HubPanels::yes_no_panel_ui);
}

const PanelOf<BannerTopPanelUI>* SharedPanels::TopBar()
{
    return FieldOfTheHub(&HubPanels::banner_top_panel_ui);
}

const PanelOf<GlobalBlockerPanelUI>* SharedPanels::Blocker()
{
    return FieldOfTheHub(&HubPanels::global_blocker_panel_ui);
}

const PanelOf<UserMessagePanelUI>* SharedPanels::UserMessage()
{
    return FieldOfTheHub(&HubPanels::user_message_panel_ui);
}

OnScreenKeyboard* SharedPanels::Keyboard()
{
    const BannerManager* hub = BannerManager::Instance();
    return hub ? hub->Keyboard() : nullptr;
}

OnScreenKeyboard* SharedPanels::BuiltKeyboard()
{
    const BannerManager* hub = BannerManager::Instance();
    return hub ? hub->BuiltKeyboard() : nullptr;
}

} // namespace orbisk
