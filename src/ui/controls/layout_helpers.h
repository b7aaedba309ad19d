#pragma once

#include "scene/layout/panel.h"
#include "scene/objects/component.h"

#include <QVector2D>

// Small layout and display helpers of the UI, each placed on a scene object.

namespace orbisk {

class EdgeAnchors;
class Widget;

/// Applies the edge anchors within its object again a little after the screen resolution changed.
class UIAnchorUpdater : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnResolutionChanged();
    Task ReanchorSoon();

    std::vector<Ref<EdgeAnchors>> m_anchors;
};

/// Keeps its object at an edge, or the middle, of what a group of widgets covers.
class UIMinMaxEdgePosition : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class MinMidMax { Min = -1, Mid = 0, Max = 1 };
    Q_ENUM(MinMidMax)

    AUTHORED_REFS(QQuickItem, Targets)
    AUTHORED(MinMidMax, AlignX, MinMidMax::Mid)
    AUTHORED(MinMidMax, AlignY, MinMidMax::Mid)

    /// The place for the targets' world corners; throws for an alignment other than the three.
    static float Align(MinMidMax align, float low, float high);

private:
    void Update() override;
};

/// Follows a target, and fades its panel out as its depth leaves the range.
class UIWorldAnchor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float ScaleFactor = 50;

    AUTHORED_REF(SceneObject, AnchorTarget)
    AUTHORED_REF_AS(panel, ::orbisk::Panel, Panel)
    AUTHORED(float, FadePositionMin, 0)
    AUTHORED(float, FadePositionMax, 1)

    static float AlphaAt(float z, float fadeMin, float fadeMax);

private:
    void Start() override;
    void Update() override;
};

/// Orders overlapping panels of a group by depth, so that the nearer one is drawn on top.
class UIZDepthSort : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(float, CollisionRadius, 50)
    AUTHORED_REF_AS(panel, ::orbisk::Panel, Panel)
    /// The whole group, this one included.
    AUTHORED_REFS(UIZDepthSort, PossibleCollisionElements)

    void Sort();

private:
    void Update() override { Sort(); }
};

/// Plays every tween of its object and within it forward, once everything has started.
class TweenStarter : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    Task PlayAtEndOfFrame();
};

/// A drawn mouse pointer with a second picture while the left button is held, when touch is off on a desktop.
class TwoTextureMouseCursor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QVector2D, HotSpot)
    /// Sprite names.
    AUTHORED_TEXT(UnPressedTexture)
    AUTHORED_TEXT(PressedTexture)

    bool CursorShouldBeForceSoftware() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void SetUp();

    bool m_lastMouseState = false;
};

} // namespace orbisk
