#include "hub/shell/controller/shared_panels.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

namespace orbisk {
namespace {

HubPanels* Table()
{
    const BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Panels() : nullptr;
}

} // namespace

const PanelOf<YesNoPanelUI>* SharedPanels::YesNo()
{
    HubPanels* panels = Table();
    return panels ? &panels->yes_no_panel_ui : nullptr;
}

const PanelOf<BannerTopPanelUI>* SharedPanels::TopBar()
{
    HubPanels* panels = Table();
    return panels ? &panels->banner_top_panel_ui : nullptr;
}

const PanelOf<GlobalBlockerPanelUI>* SharedPanels::Blocker()
{
    HubPanels* panels = Table();
    return panels ? &panels->global_blocker_panel_ui : nullptr;
}

const PanelOf<UserMessagePanelUI>* SharedPanels::UserMessage()
{
    HubPanels* panels = Table();
    return panels ? &panels->user_message_panel_ui : nullptr;
}

} // namespace orbisk
