/*
 * Claims the single instance at creation, and changes alpha and depth together with the fields
 * that record them, so that `IsVisible` follows each request.
 */
#include "ui/hub_panels/hud_base_singleton_panel.h"

#include "platform/errors.h"

namespace orbisk {

void HUDBaseSingletonPanel::OnCreate()
{
    if (Instance())
        throw InvalidOperationError("");
    SetInstance(this);
}

void HUDBaseSingletonPanel::SetShown(bool isShown)
{
    m_panel->SetAlpha(isShown ? 1 : 0);
    m_is_visible = isShown;
}

void HUDBaseSingletonPanel::SetDepth(int depth)
{
    m_depth = depth;
    m_panel->SetDepth(depth);
}

} // namespace orbisk
