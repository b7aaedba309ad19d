#include "hub/shell/controller/panel_slot.h"

#include "platform/errors.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

PanelSlot::PanelSlot(std::vector<PanelSlot*>& table, const char* name) : m_name(name)
{
    table.push_back(this);
}

void PanelSlot::LookUp()
{
    m_panel = PanelManager::Instance()->GetPanelByName<HUDAnimationPanel>(m_name);
}

bool PanelSlot::IsVisible() const
{
    return m_panel && m_panel->IsVisible();
}

void PanelSlot::Show() const
{
    if (m_panel)
        m_panel->Show(1.0F);
}

void PanelSlot::Hide() const
{
    if (m_panel)
        m_panel->Hide(1.0F);
}

void PanelSlot::HideIfVisible() const
{
    if (IsVisible())
        Hide();
}

void PanelSlot::HideAtOnce() const
{
    if (m_panel)
        m_panel->Hide(0.0F);
}

void PanelSlot::Connect(Edge edge, QQuickItem* target, float relative, int absolute) const
{
    if (m_panel)
        m_panel->Connect(edge, {target, relative, absolute});
}

void PanelSlot::ThrowMissing() const
{
    throw InvalidOperationError(fmt::format("The hub has no panel \"{}\" of the expected class.", m_name));
}

} // namespace orbisk
