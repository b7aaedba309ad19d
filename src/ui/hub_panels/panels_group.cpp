/*
 * Passes a request on to the members in turn, with a time of 1; the references do not own the
 * panels, and null ones are skipped.
 */
#include "ui/hub_panels/panels_group.h"

#include "ui/hub_panels/hud_base_panel.h"

#include <algorithm>

namespace orbisk {

void PanelsGroup::Add(HUDBasePanel& panel)
{
    if (std::ranges::find(m_panels, &panel, &Ref<HUDBasePanel>::get) == m_panels.end())
        m_panels.emplace_back(&panel);
}

void PanelsGroup::Show() const
{
    for (HUDBasePanel* panel : m_panels) {
        if (panel)
            panel->Show(1.0F);
    }
}

void PanelsGroup::Hide() const
{
    for (HUDBasePanel* panel : m_panels) {
        if (panel)
            panel->Hide(1.0F);
    }
}

} // namespace orbisk
