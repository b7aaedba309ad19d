#pragma once

#include "scene/objects/scene_object.h"

#include "platform/log.h"
#include "platform/runtime/task.h"

#include <functional>
#include <memory>
#include <vector>

// Walks and edits of the scene hierarchy. Inactive objects count everywhere; the order is depth first, a parent before
// its children, and children in their sibling order.

namespace orbisk {

/// An object seen as its placement. Re-parenting one placement under another keeps its local values when asked to keep
/// its world position, and keeps the world placement otherwise: the opposite of re-parenting an object.
struct Transform {
    SceneObject* object;
};
inline Transform TransformOf(SceneObject& object)
{
    return {&object};
}

/// `worldPositionStays` keeps where the child is on screen (its position, rotation and scale); false keeps its local
/// values. Returns the child.
SceneObject& SetParent(SceneObject& child, SceneObject& parent, bool worldPositionStays);
SceneObject& SetParent(SceneObject& child, Transform parent, bool worldPositionStays);
Transform SetParent(Transform child, SceneObject& parent, bool worldPositionStays);
/// True keeps the child's local position, rotation and scale, so that it moves on screen; false keeps it in place.
Transform SetParent(Transform child, Transform parent, bool worldPositionStays);

/// For the references that a screen may leave unset: without an object, nothing happens.
inline void SetActive(SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

SceneObject& SetPosition(SceneObject& object, QVector3D position);
SceneObject& SetLocalPosition(SceneObject& object, QVector3D position);
SceneObject& SetLocalScale(SceneObject& object, QVector3D scale);
/// In degrees, counter-clockwise, on screen.
SceneObject& SetRotation(SceneObject& object, float degrees);
SceneObject& SetLocalRotation(SceneObject& object, float degrees);
/// The rotation on screen: its own and that of every object above it.
float WorldRotation(const SceneObject& object);

/// The direct children only.
inline std::vector<SceneObject*> GetChildren(const SceneObject& object)
{
    return object.Children();
}

/// The object's `T`; null for a missing object, after logging that when `logErrors`.
template <class T>
T* GetComponentSafely(const SceneObject* object, bool logErrors)
{
    if (!object) {
        if (logErrors)
            LogError(std::string("Null reference: no object to find a ") + T::staticMetaObject.className() + " on");
        return nullptr;
    }
    return object->FindComponent<T>();
}

/// The object itself when `includeSelf`, then all that lies within it.
std::vector<SceneObject*> GetAllChildren(SceneObject& object, bool includeSelf);
using SceneObjectList = std::vector<Ref<SceneObject>>;

/// The same as a task on `host` that spreads the walk over frames: each child's subtree is collected by a task of its
/// own, and the walk goes on at the earliest in the next frame after it. `result` is complete when the task has ended.
Task GetAllChildrenListAsync(Ref<SceneObject> object, std::shared_ptr<SceneObjectList> result, Behaviour* host,
                             bool includeSelf);

/// The first object within `object` (not itself) of exactly that name, or that satisfies `predicate`; else null.
SceneObject* GetChild(const SceneObject& object, std::string_view name);
SceneObject* GetChild(const SceneObject& object, const std::function<bool(const SceneObject&)>& predicate);
inline bool HasChildren(const SceneObject& object)
{
    return !object.Children().empty();
}
/// The object itself when `includeSelf`, then its parent, grandparent and so on up to the root.
std::vector<SceneObject*> Parents(SceneObject& object, bool includeSelf);
void SetLayerRecursively(SceneObject& object, int layer);
/// Moves each child under `parent`, in order, keeping where they are on screen. Returns `parent`.
SceneObject& AppendChild(SceneObject& parent, const std::vector<SceneObject*>& children);
/// Puts `target` where `source` is on screen, and gives it the same scale when `setScale`.
SceneObject& EquateTransform(SceneObject& target, const SceneObject& source, bool setScale);

} // namespace orbisk
