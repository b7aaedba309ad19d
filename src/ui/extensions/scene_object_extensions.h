#pragma once

#include "scene/objects/scene_object.h"

#include "platform/runtime/task.h"

#include <functional>
#include <memory>
#include <vector>

// Walks and edits of the scene hierarchy. Inactive objects count everywhere; the order is depth first, a parent before
// its children, and children in their sibling order.

namespace orbisk {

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
