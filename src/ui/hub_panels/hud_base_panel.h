#pragma once

#include "scene/layout/edge_anchors.h"
#include "scene/layout/panel.h"
#include "ui/hub_panels/common_hud_panel.h"

namespace orbisk {

/// A screen of the hub, shown and hidden by its panel's alpha. It registers with the `PanelManager` under the name of
/// its object, and is stretched over the manager's root. An override of `OnCreate` calls the base.
class HUDBasePanel : public Component, public ICommonHUDPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, init_play_visible)
    AUTHORED(bool, init_editor_visible, true)

    void StartInit() override {}
    bool IsVisible() const override { return m_isVisible; }
    Q_INVOKABLE void Show() override { Show(1.0F); }
    Q_INVOKABLE void Hide() override { Hide(1.0F); }
    void Show(float time) override;
    void Hide(float time) override;
    /// Takes the authored visibility at once.
    virtual void InitVisible();

    // These switch the content object, whatever the panel's visibility.
    virtual void EditorHide();
    virtual void EditorShow();
    virtual void SetEditorShow(bool isShown);
    virtual void EditorReShow() { SetEditorShow(init_editor_visible); }

    // A relative value of 0 is the target's left or bottom edge, and 1 its right or top edge; absolute values count
    // rightwards and upwards. A null target changes nothing.

    virtual void SetRootUITransform(QQuickItem* root);
    virtual void SetPersonalRootUITransformForTopPanel(QQuickItem* root, float leftRelative, int leftAbsolute,
                                                       float rightRelative, int rightAbsolute, float topRelative,
                                                       int topAbsolute, float bottomRelative, int bottomAbsolute);

    void Connect(Edge edge, const EdgeAnchor& anchor);
    void ConnectLeftTo(QQuickItem* to, float relative, int absolute) { Connect(Edge::Left, {to, relative, absolute}); }
    void ConnectRightTo(QQuickItem* to, float relative, int absolute)
    {
        Connect(Edge::Right, {to, relative, absolute});
    }
    void ConnectTopTo(QQuickItem* to, float relative, int absolute) { Connect(Edge::Top, {to, relative, absolute}); }
    void ConnectBottomTo(QQuickItem* to, float relative, int absolute)
    {
        Connect(Edge::Bottom, {to, relative, absolute});
    }

    /// What other panels connect to. Unless authored, each is a line along that edge of this panel's object.
    QQuickItem* GetLeftTransform() { return EdgeNode(m_left_transform, Edge::Left); }
    QQuickItem* GetRightTransform() { return EdgeNode(m_right_transform, Edge::Right); }
    QQuickItem* GetTopTransform() { return EdgeNode(m_top_transform, Edge::Top); }
    QQuickItem* GetBottomTransform() { return EdgeNode(m_bottom_transform, Edge::Bottom); }

protected:
    void OnCreate() override;

    // These three are the panel's own object unless authored.
    AUTHORED_REF(Panel, m_panel)
    AUTHORED_REF(SceneObject, m_main_child_object)
    /// What the `Connect…To` functions move.
    AUTHORED_REF(SceneObject, m_anchor_obj)

    bool m_isVisible = false;

private:
    QQuickItem* EdgeNode(Ref<QQuickItem>& node, Edge edge);
    SceneObject& Content() const { return m_main_child_object ? *m_main_child_object : Object(); }

    AUTHORED_REF(QQuickItem, m_left_transform)
    AUTHORED_REF(QQuickItem, m_right_transform)
    AUTHORED_REF(QQuickItem, m_top_transform)
    AUTHORED_REF(QQuickItem, m_bottom_transform)
};

} // namespace orbisk
