/*
 * Drives a hub screen through its panel: visibility is the panel's alpha plus a flag, and
 * placement goes through edge anchors. Creation settles the references first and then registers
 * with the manager, which calls back into `SetRootUITransform` if it has a root. The editor
 * switches act on the content object instead and leave alpha and flag alone.
 */
#include "ui/hub_panels/hud_base_panel.h"

#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void HUDBasePanel::OnCreate()
{
    // Must come before registration: the stretching over the root that registration sets off
    // returns early while there is no panel.
    if (!m_panel)
        m_panel = FindComponent<Panel>();
    if (!m_anchor_obj)
        m_anchor_obj = &Object();
    PanelManager::RegisterNewPanel(Object());
    SetEditorShow(true);
}

void HUDBasePanel::Show(float /*time*/)
{
    m_panel->SetAlpha(1);
    m_isVisible = true;
    m_panel->Anchors().Apply();
}

void HUDBasePanel::Hide(float /*time*/)
{
    m_panel->SetAlpha(0);
    m_isVisible = false;
}

void HUDBasePanel::InitVisible()
{
    if (init_play_visible)
        Show(0.0F);
    else
        Hide(0.0F);
}

void HUDBasePanel::EditorHide()
{
    Content().SetActive(false);
}

void HUDBasePanel::EditorShow()
{
    Content().SetActive(true);
}

void HUDBasePanel::SetEditorShow(bool isShown)
{
    if (isShown)
        EditorShow();
    else
        EditorHide();
}

void HUDBasePanel::SetRootUITransform(QQuickItem* root)
{
    // Ties each edge to the same edge of the root with no offset: left 0, right 1, top 1, bottom
    // 0.
    SetPersonalRootUITransformForTopPanel(root, 0, 0, 1, 0, 1, 0, 0, 0);
}

void HUDBasePanel::SetPersonalRootUITransformForTopPanel(QQuickItem* root, float leftRelative, int leftAbsolute,
                                                         float rightRelative, int rightAbsolute, float topRelative,
                                                         int topAbsolute, float bottomRelative, int bottomAbsolute)
{
    if (!m_panel || !root)
        return;
    EdgeAnchors& anchors = m_panel->Anchors();
    anchors.Set(Edge::Left, {root, leftRelative, leftAbsolute});
    anchors.Set(Edge::Right, {root, rightRelative, rightAbsolute});
    anchors.Set(Edge::Top, {root, topRelative, topAbsolute});
    anchors.Set(Edge::Bottom, {root, bottomRelative, bottomAbsolute});
}

void HUDBasePanel::Connect(Edge edge, const EdgeAnchor& anchor)
{
    if (m_anchor_obj && anchor.target)
        m_anchor_obj->Anchors().Set(edge, anchor);
}

QQuickItem* HUDBasePanel::EdgeNode(Ref<QQuickItem>& node, Edge edge)
{
    if (node)
        return node;
    SceneObject& line = SceneObject::Create("Edge", Object());
    EdgeAnchors& anchors = line.Anchors();
    anchors.Fill(Object());
    const Edge opposite = edge == Edge::Left    ? Edge::Right
                          : edge == Edge::Right ? Edge::Left
                          : edge == Edge::Top   ? Edge::Bottom
                                                : Edge::Top;
    // Moving the opposite edge onto the wanted one flattens the filled object to a line: for
    // `Left`, the right edge takes the left edge's anchor, so the width is 0.
    anchors.Set(opposite, EdgeAnchor(anchors.Get(edge)));
    return node = &line;
}

} // namespace orbisk
