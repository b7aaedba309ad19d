/*
 * Keeps the list of hub panels, the shared root and the two events in the runtime scope, so the
 * static functions work without a manager instance. Panels register themselves as they are created
 * and are looked up by object name. The instance itself holds the named groups, which are
 * snapshots of what was visible, and a polling task that reports turns of the screen.
 */
#include "ui/hub_panels/panel_manager.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "scene/objects/deferred.h"
#include "scene/stage/scene.h"

#include <algorithm>

namespace orbisk {
namespace {

constexpr auto SET_ASIDE_GROUP = "temp_exclusive_show_visible_panel";

struct PanelRegistry {
    std::vector<Ref<HUDBasePanel>> panels;
    Ref<QQuickItem> root;
    Event<ScreenOrientation> onOrientationChange;
    Event<QSizeF> onResolutionChange;
};

std::vector<Ref<HUDBasePanel>>& LivePanels()
{
    auto& panels = Runtime::Get<PanelRegistry>().panels;
    // Destroyed panels leave null references behind. Dropping them on each access lets callers
    // such as `FindBuiltPanel` dereference the entries unchecked.
    std::erase_if(panels, [](const Ref<HUDBasePanel>& panel) { return !panel; });
    return panels;
}

QQuickItem* SharedRoot()
{
    Ref<QQuickItem>& root = Runtime::Get<PanelRegistry>().root;
    // A panel may register before the manager's `OnCreate` has run, so the manager is searched for
    // in the scene, inactive ones included. A root that is found is remembered; otherwise the next
    // call searches again.
    if (!root) {
        if (const auto* manager = Scene::Instance().Find<PanelManager>(Inactive::Include))
            root = manager->GetRootTransform();
    }
    return root;
}

} // namespace

Event<ScreenOrientation>& PanelManager::OnOrientationChange()
{
    return Runtime::Get<PanelRegistry>().onOrientationChange;
}

Event<QSizeF>& PanelManager::OnResolutionChange()
{
    return Runtime::Get<PanelRegistry>().onResolutionChange;
}

void PanelManager::OnCreate()
{
    Scene::Instance().OnUnloaded.Add(this, [] { LivePanels(); });
    if (Instance())
        throw Error("");
    SetInstance(this);
}

void PanelManager::Start()
{
    if (m_root_transform)
        Scene::Instance().KeepAcrossLoads(*m_root_transform);
}

void PanelManager::RegisterNewPanel(SceneObject& object)
{
    auto* panel = object.FindComponent<HUDBasePanel>();
    auto& panels = LivePanels();
    // An object without a hub panel, or one already listed, is ignored without a message.
    if (!panel || std::ranges::find(panels, panel, &Ref<HUDBasePanel>::get) != panels.end())
        return;
    panels.emplace_back(panel);
    if (QQuickItem* root = SharedRoot())
        ConnectToManagerRootUI(*panel, root);
    else
        LogInfo("There is no panel manager with a root to stretch " + object.Name() + " over");
}

HUDBasePanel* PanelManager::GetPanelByName(std::string_view name) const
{
    if (HUDBasePanel* built = FindBuiltPanel(name))
        return built;
    // A panel built here registers itself in its own `OnCreate`, which is why the second search
    // can find it.
    return Deferred::BuildNaming(name) ? FindBuiltPanel(name) : nullptr;
}

HUDBasePanel* PanelManager::FindBuiltPanel(std::string_view name)
{
    const auto& panels = LivePanels();
    const auto found = std::ranges::find_if(panels, [name](const auto& panel) { return panel->Name() == name; });
    return found == panels.end() ? nullptr : found->get();
}

void PanelManager::RemovePanel(std::string_view name)
{
    if (HUDBasePanel* panel = FindBuiltPanel(name)) {
        panel->Hide(0.0F);
        // The list is fetched afresh because handlers run by the hiding may have changed it.
        std::erase(LivePanels(), panel);
    }
}

UiRoot* PanelManager::GetBaseUIRoot() const
{
    return base_ui_root;
}

void PanelManager::StartCheckDiviceOrientation()
{
    // Ends an earlier watch, so that repeated starts do not raise each turn twice.
    m_orientationWatch.Stop();
    m_orientationWatch = StartTask(WatchOrientation());
}

Task PanelManager::WatchOrientation()
{
    ScreenOrientation known = DisplayDevice::Instance().Orientation();
    while (true) {
        co_await Wait(CHECK_DELAY);
        const ScreenOrientation current = DisplayDevice::Instance().Orientation();
        // An `Unknown` reading is skipped before the exchange and leaves `known` alone: readings
        // A, Unknown, A raise nothing, while A, Unknown, B raise B once. The guard is inside the
        // loop, around the handlers alone.
        if (current != ScreenOrientation::Unknown && std::exchange(known, current) != current)
            Guarded("Turning the screen", [current] { OnOrientationChange().Raise(current); });
    }
}

void PanelManager::ChangeUIRootConstrainToWidth()
{
    if (base_ui_root)
        base_ui_root->SetReferenceHeight(UiRoot::LANDSCAPE_HEIGHT);
}

void PanelManager::ChangeUIRootConstrainToHeight()
{
    if (base_ui_root)
        base_ui_root->SetReferenceHeight(UiRoot::PORTRAIT_HEIGHT);
}

void PanelManager::CreatePanelsGroupByVisiblePanels(const QString& name)
{
    PanelsGroup group(name.toStdString());
    for (HUDBasePanel* panel : LivePanels()) {
        if (panel->IsVisible())
            group.Add(*panel);
    }
    // The list comes into being even if no panel is visible, and that is enough for
    // `ExclusiveShowGroupByName` to pass its check.
    auto& groups = m_groups ? *m_groups : m_groups.emplace();
    // Only the first of several groups of that name makes way.
    if (const auto old = std::ranges::find(groups, group.Name, &PanelsGroup::Name); old != groups.end())
        groups.erase(old);
    if (!group.IsEmpty())
        groups.push_back(std::move(group));
}

void PanelManager::Tell(const QString& name, void (PanelsGroup::*request)() const)
{
    // A copy, since a panel's handlers may make groups.
    for (const PanelsGroup& group : m_groups.value_or(std::vector<PanelsGroup>())) {
        if (group.Name == name.toStdString())
            (group.*request)();
    }
}

void PanelManager::ExclusiveShowGroupByName(const QString& name)
{
    if (!m_groups)
        return;
    // The snapshot has to precede the hiding, or there would be nothing visible to record. Showing
    // comes last, so a panel in both groups is asked to hide and then to show.
    CreatePanelsGroupByVisiblePanels(SET_ASIDE_GROUP);
    HideGroupByName(SET_ASIDE_GROUP);
    ShowGroupByName(name);
}

void PanelManager::ExclusiveHideGroupByName(const QString& name)
{
    // Here too the showing comes last, so a panel that is in both groups is brought back.
    HideGroupByName(name);
    ShowGroupByName(SET_ASIDE_GROUP);
}

void PanelManager_SlaveUI_Root_AutoDisable::OnCreate()
{
    // Each of the three references may be left unset, and is then passed over.
    if (m_camera)
        m_camera->SetActive(false);
    if (m_root)
        m_root->setEnabled(false);
    if (m_panel)
        m_panel->setEnabled(false);
}

} // namespace orbisk
