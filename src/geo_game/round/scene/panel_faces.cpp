/*
 * Forwards the flow's calls to the map panel while the reference is set; without a panel, commands
 * do nothing and the visibility query answers false.
 */
#include "geo_game/round/scene/panel_faces.h"

#include "geo_game/globe/view/map_panel.h"

namespace orbisk {

MapPanelFace::MapPanelFace(MapPanel& panel) : m_panel(&panel) {}

void MapPanelFace::ShowPanel()
{
    if (m_panel)
        m_panel->ShowPanel();
}

void MapPanelFace::HidePanel()
{
    if (m_panel)
        m_panel->HidePanel();
}

bool MapPanelFace::IsVisible() const
{
    return m_panel && m_panel->IsVisible();
}

void MapPanelFace::SetCountriesClickEnabled(bool isActive)
{
    if (m_panel)
        m_panel->SetCountriesClickEnabled(isActive);
}

} // namespace orbisk
