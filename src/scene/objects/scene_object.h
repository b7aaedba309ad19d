#pragma once

#include "scene/objects/authored.h"
#include "scene/objects/behaviour.h"

#include <QQuickItem>
#include <QVector3D>

namespace orbisk {

class Component;
class EdgeAnchors;
class VisualTransform;

/// What stays as it is when an object gets a new parent.
enum class Keep { LocalPosition, WorldPosition };

/// A node of the scene: a Qt Quick item with its own active flag and with components. It belongs to its parent; keep a
/// `Ref` to it. Plain items may stand between scene objects, and the hierarchy looks through them.
///
/// Show and hide it with `active`, not `visible`. The capitalised geometry functions count y upwards, in reference
/// units, and the world's origin is the bottom left corner of the screen; Qt's own (`x`, `y`, `width`) are unchanged.
class SceneObject : public QQuickItem, public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(bool activeInHierarchy READ IsActiveInHierarchy NOTIFY activeInHierarchyChanged)
    Q_PROPERTY(bool hitArea READ HasHitArea WRITE SetHitArea NOTIFY hitAreaChanged)
    Q_PROPERTY(qreal hitMargin MEMBER m_hitMargin)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    /// Makes an object in code, and runs its creation hooks.
    template <std::derived_from<SceneObject> T = SceneObject>
    static T& Create(std::string_view name, QQuickItem& parent)
    {
        T* object = new T;
        object->SetName(name);
        object->SetParent(parent);
        object->BringToLife();
        return *object;
    }

    /// `item` if it is a scene object, else the nearest one above it; null without any.
    static SceneObject* Enclosing(QQuickItem* item);

    AUTHORED_TEXT(tag)
    /// The layer that cameras select by. It has no effect on drawing.
    AUTHORED(int, cameraLayer)

    void SetName(std::string_view name);
    /// The names from the scene's top object down to this one, joined by "/".
    std::string Path() const;

    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Adds a component, and runs its creation hooks.
    template <std::derived_from<Component> T>
    T& AddComponent()
    {
        T* component = new T;
        Adopt(*component);
        return *component;
    }
    template <std::derived_from<Component> T>
    T& FindOrAddComponent()
    {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    SceneObject* Parent() const;
    std::vector<SceneObject*> Children() const;
    /// The first descendant of that name, depth-first, active or not. "Card/Title" looks for one within the other.
    SceneObject* FindChild(std::string_view path) const;
    void SetParent(QQuickItem& parent, Keep keep = Keep::LocalPosition);
    /// The place among the scene objects of the same parent item, which is also the order in a row or a column.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Of the pivot (`transformOrigin`, the centre by default), from the pivot of the parent item. Z is only kept.
    QVector3D LocalPosition() const;
    void SetLocalPosition(QVector3D position);
    QVector3D WorldPosition() const;
    void SetWorldPosition(QVector3D position);
    QVector3D LocalScale() const;
    void SetLocalScale(QVector3D scale);
    /// In degrees, counter-clockwise.
    float LocalRotation() const { return static_cast<float>(-rotation()); }
    void SetLocalRotation(float degrees) { setRotation(-degrees); }
    /// Moves what is drawn, and leaves the place that anchors and layouts have given it.
    void SetVisualOffset(QPointF offset);

    /// The edge anchors, added on first use.
    EdgeAnchors& Anchors();

    /// An object with a hit area gets the input notifications, and keeps the pointer from what lies beneath.
    /// `hitMargin` widens the area beyond the object's size.
    bool HasHitArea() const { return m_hitArea; }
    void SetHitArea(bool hasHitArea);
    /// A press on an object that sets this, or on one within it, leaves the focused text field as it is. The keys of an
    /// on-screen keyboard need that.
    AUTHORED(bool, keepsInputFocus)
    bool KeepsInputFocus() const { return keepsInputFocus || (Parent() && Parent()->KeepsInputFocus()); }
    bool contains(const QPointF& point) const override;

    /// Runs the creation hooks of this tree that have not run yet. Whoever makes objects calls it; those that a
    /// `Repeater` or a `Loader` makes come to life in the next frame.
    void BringToLife();

Q_SIGNALS:
    void activeChanged();
    void activeInHierarchyChanged();
    void hitAreaChanged();

protected:
    /// Whether Qt should draw this object and give it input. Call `RefreshVisibility` when the answer changes.
    virtual bool WantsToBeVisible() const { return m_active; }
    void RefreshVisibility();
    /// Takes the keyboard from whatever holds it within this object.
    void ReleaseKeyboard();

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Behaviour;
    friend class Component;
    friend class Lifecycle;
    friend class UiRoot;

    void Adopt(Component& component);
    void Attach(Component& component);
    void RefreshActivity();
    void CollectActivityChanges(bool isParentActive, std::vector<SceneObject*>& changed);
    void TearDown() override;
    VisualTransform& GetVisualTransform();

    std::vector<Component*> m_components;
    VisualTransform* m_transform = nullptr;
    qreal m_hitMargin = 0;
    float m_localZ = 0;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_hasNewcomers = true;
    bool m_isRoot = false;
    bool m_hitArea = false;
};

} // namespace orbisk
