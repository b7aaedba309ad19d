#pragma once

#include "scene/objects/component.h"
#include "scene/stage/display_device.h"
#include "ui/hub_panels/hud_base_panel.h"
#include "ui/hub_panels/panels_group.h"

namespace orbisk {

class UiRoot;

/// The registry of the hub's panels, and the watch on the screen's orientation. A second one throws as it is made.
/// The registry and the events outlive scenes.
class PanelManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(PanelManager)

    struct PanelDataSet {
        std::string m_name;
        int m_depth = 0;

        const std::string& ToString() const { return m_name; }
        /// The greater depth comes first.
        std::weak_ordering operator<=>(const PanelDataSet& other) const { return other.m_depth <=> m_depth; }
    };

    static constexpr Seconds CHECK_DELAY{0.1};

    static Event<ScreenOrientation>& OnOrientationChange();
    /// Reserved: nothing raises it.
    static Event<QSizeF>& OnResolutionChange();

    /// Registers the object's `HUDBasePanel`, once, and stretches it over the root. Works before the manager's own
    /// hooks.
    static void RegisterNewPanel(SceneObject& object);
    static void ConnectToManagerRootUI(HUDBasePanel& panel, QQuickItem* root) { panel.SetRootUITransform(root); }

    /// Replace the box colliders under `root`, or all active ones, by those of the other collision system.
    static void ConvertTo2D(SceneObject* root = nullptr);
    static void ConvertTo3D(SceneObject* root = nullptr);

    /// The first registered panel whose object has that name, or null; also null if it is not a `T`. A panel that is
    /// written in a `Deferred` is built first.
    HUDBasePanel* GetPanelByName(std::string_view name) const;
    /// The same, without building one that has not been built yet.
    static HUDBasePanel* FindBuiltPanel(std::string_view name);
    template <class T>
    T* GetPanelByName(std::string_view name) const
    {
        return dynamic_cast<T*>(GetPanelByName(name));
    }
    /// Hides it at once, and forgets it.
    void RemovePanel(std::string_view name);

    UiRoot* GetBaseUIRoot() const;
    QQuickItem* GetRootTransform() const { return m_root_transform; }

    void StartCheckDiviceOrientation();
    void StopCheckDiviceOrientation() { m_orientationWatch.Stop(); }
    /// For landscape.
    void ChangeUIRootConstrainToWidth();
    /// For portrait.
    void ChangeUIRootConstrainToHeight();

    /// Replaces the group of that name by the panels that are visible now; with none, there is no such group.
    Q_INVOKABLE void CreatePanelsGroupByVisiblePanels(const QString& name);
    Q_INVOKABLE void ShowGroupByName(const QString& name) { Tell(name, &PanelsGroup::Show); }
    Q_INVOKABLE void HideGroupByName(const QString& name) { Tell(name, &PanelsGroup::Hide); }
    /// Hides everything else, which the exclusive hide brings back. Both do nothing until a group has been made.
    Q_INVOKABLE void ExclusiveShowGroupByName(const QString& name);
    Q_INVOKABLE void ExclusiveHideGroupByName(const QString& name);

private:
    void OnCreate() override;
    void Start() override;
    Task WatchOrientation();
    void Tell(const QString& name, void (PanelsGroup::*request)() const);

    AUTHORED_REF(UiRoot, base_ui_root)
    /// What panels are stretched over. It outlives its scene.
    AUTHORED_REF(SceneObject, m_root_transform)

    std::optional<std::vector<PanelsGroup>> m_groups;
    TaskHandle m_orientationWatch;
};

/// Switches off a secondary UI root, so that only the manager's root and camera stay in use.
class PanelManager_SlaveUI_Root_AutoDisable : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCreate() override;

    AUTHORED_REF(SceneObject, m_camera)
    AUTHORED_REF(SceneObject, m_root)
    AUTHORED_REF(Panel, m_panel)
};

} // namespace orbisk
