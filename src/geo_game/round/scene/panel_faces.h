#pragma once

#include "geo_game/round/game_panels.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

class MapPanel;

/// Gives a panel that needs no methods of its own the face that the game flow knows.
class GenericPanelFace final : public IGamePanel {
public:
    explicit GenericPanelFace(AbstractGenericPanelManager& panel) : m_panel(&panel) {}

    void ShowPanel() override
    {
        if (m_panel)
            m_panel->ShowPanel();
    }
    void HidePanel() override
    {
        if (m_panel)
            m_panel->HidePanel();
    }
    bool IsVisible() const override { return m_panel && m_panel->IsVisible(); }

private:
    Ref<AbstractGenericPanelManager> m_panel;
};

/// The globe's map panel as the flow knows it.
class MapPanelFace final : public IMapPanel {
public:
    explicit MapPanelFace(MapPanel& panel);

    void ShowPanel() override;
    void HidePanel() override;
    bool IsVisible() const override;
    void SetCountriesClickEnabled(bool isActive) override;

private:
    Ref<MapPanel> m_panel;
};

} // namespace orbisk
