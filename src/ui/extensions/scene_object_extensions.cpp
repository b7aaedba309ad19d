/*
 * Walks and changes hierarchies of scene objects. The searches and the layer change build on one
 * recursive walk that lists each object before its own descendants and siblings in their order.
 * The asynchronous walk gives the same order but spreads the work over frames.
 */
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {
namespace {

void Collect(SceneObject& object, std::vector<SceneObject*>& found)
{
    for (SceneObject* child : object.Children()) {
        found.push_back(child);
        Collect(*child, found);
    }
}

} // namespace

std::vector<SceneObject*> GetAllChildren(SceneObject& object, bool includeSelf)
{
    std::vector<SceneObject*> found;
    if (includeSelf)
        found.push_back(&object);
    Collect(object, found);
    return found;
}

// Appends to `result`, which is complete only when the task has ended. Each child's subtree is
// walked by a task of its own on `host`, into a separate list.
Task GetAllChildrenListAsync(Ref<SceneObject> object, std::shared_ptr<SceneObjectList> result, Behaviour* host,
                             bool includeSelf)
{
    if (!object)
        co_return;
    if (includeSelf)
        result->emplace_back(object.get());
    for (SceneObject* child : object->Children()) {
        auto subtree = std::make_shared<SceneObjectList>();
        const TaskHandle walk = host->StartTask(GetAllChildrenListAsync(child, subtree, host, true));
        // Waits at least one frame per child, even for a leaf: an object with three leaf children
        // takes three frames or more.
        do {
            co_await NextFrame();
        } while (walk.IsRunning());
        result->insert(result->end(), subtree->begin(), subtree->end());
    }
}

SceneObject* GetChild(const SceneObject& object, std::string_view name)
{
    return GetChild(object, [name](const SceneObject& child) { return child.Name() == name; });
}

SceneObject* GetChild(const SceneObject& object, const std::function<bool(const SceneObject&)>& predicate)
{
    // Searches all depths, not only direct children, and returns the first match in walking order.
    // The cast is needed because the walk takes a mutable object; nothing is changed here.
    for (SceneObject* child : GetAllChildren(const_cast<SceneObject&>(object), false)) {
        if (predicate(*child))
            return child;
    }
    return nullptr;
}

std::vector<SceneObject*> Parents(SceneObject& object, bool includeSelf)
{
    std::vector<SceneObject*> chain;
    if (includeSelf)
        chain.push_back(&object);
    // Runs from the nearest parent up to the root.
    for (SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        chain.push_back(parent);
    return chain;
}

void SetLayerRecursively(SceneObject& object, int layer)
{
    for (SceneObject* each : GetAllChildren(object, true))
        each->cameraLayer = layer;
}

SceneObject& AppendChild(SceneObject& parent, const std::vector<SceneObject*>& children)
{
    for (SceneObject* child : children) {
        if (child)
            child->SetParent(parent, Keep::WorldPosition);
    }
    return parent;
}

SceneObject& EquateTransform(SceneObject& target, const SceneObject& source, bool setScale)
{
    target.SetWorldPosition(source.WorldPosition());
    // Local rotations add up along the parents. A source at 30 under a parent at 10 stands at 40;
    // if the target's parent is at 25, the target gets 15.
    float rotation = 0;
    for (const SceneObject* each = &source; each; each = each->Parent())
        rotation += each->LocalRotation();
    for (const SceneObject* each = target.Parent(); each; each = each->Parent())
        rotation -= each->LocalRotation();
    target.SetLocalRotation(rotation);
    // Copies the local scale, so under parents of different scale the two still differ in size.
    if (setScale)
        target.SetLocalScale(source.LocalScale());
    return target;
}

} // namespace orbisk
