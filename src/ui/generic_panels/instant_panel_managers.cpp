/*
 * Shows and hides panels in one step, by setting an alpha or switching a `CanvasGroup`. The work
 * sits in coroutines without a wait, because the base class expects a task.
 */
#include "ui/generic_panels/instant_panel_managers.h"

#include "platform/log.h"
#include "scene/widgets/canvas_group.h"

namespace orbisk {
namespace {

void WarnIfInactive(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        LogWarning(object.Name() + " is disabled!");
}

} // namespace

void GenericPanelManagerWithoutAnimation::OnCreate()
{
    m_panel = FindComponent<Panel>();
}

Task GenericPanelManagerWithoutAnimation::SetAlpha(float alpha)
{
    m_panel->SetAlpha(alpha);
    co_return;
}

const Ref<Panel>& GenericUIPanelManager::CachedUiPanel()
{
    // Looks again while the reference is null, so a panel that was destroyed is searched for anew.
    if (!m_uiPanel)
        m_uiPanel = FindComponent<Panel>();
    return m_uiPanel;
}

Task GenericUIPanelManager::SetAlpha(float alpha)
{
    // Only a warning: the alpha is set on an inactive object too.
    WarnIfInactive(Object());
    CachedUiPanel()->SetAlpha(alpha);
    co_return;
}

const Ref<CanvasGroup>& GenericKilnUIPanelManager::CachedCanvasGroup()
{
    if (!m_canvasGroup)
        m_canvasGroup = FindInChildren<CanvasGroup>();
    return m_canvasGroup;
}

Task GenericKilnUIPanelManager::SetShown(bool isShown)
{
    WarnIfInactive(Object());
    CachedCanvasGroup()->SetShown(isShown);
    co_return;
}

} // namespace orbisk
