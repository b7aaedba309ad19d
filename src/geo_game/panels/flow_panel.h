#pragma once

#include "geo_game/round/game_panels.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

/// The face of a panel that the flow only shows and hides.
class PlainGamePanel : public virtual IGamePanel {};

/// Makes a panel of the scene the face by which the game flow knows it (`Face`, of game_panels.h), so that the flow
/// calls the panel itself. The face's showing, hiding and visibility are the panel's own. A panel that derives from
/// another such panel adds its further face directly. A panel puts `ORBISK_FLOW_PANEL` in its public section, so that
/// its own code and its callers keep one `ShowPanel`, and enters itself in `GamePanels` when it is created.
template <class Self, class Face = PlainGamePanel>
class FlowPanel : public Face {
public:
    using Face::ShowPanel;
    void ShowPanel() override { Panel().ShowPanel(); }
    void HidePanel() override { Panel().HidePanel(); }
    bool IsVisible() const override { return Panel().IsVisible(); }

private:
    AbstractGenericPanelManager& Panel() { return static_cast<Self&>(*this); }
    const AbstractGenericPanelManager& Panel() const { return static_cast<const Self&>(*this); }
};

#define ORBISK_FLOW_PANEL                                                                                              \
    using AbstractGenericPanelManager::HidePanel;                                                                      \
    using AbstractGenericPanelManager::IsVisible;                                                                      \
    using AbstractGenericPanelManager::ShowPanel;

} // namespace orbisk
