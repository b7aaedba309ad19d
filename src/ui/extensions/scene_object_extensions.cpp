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
            SetParent(*child, parent, true);
    }
    return parent;
}

float WorldRotation(const SceneObject& object)
{
    float rotation = 0;
    for (const SceneObject* each = &object; each; each = each->Parent())
        rotation += each->LocalRotation();
    return rotation;
}

SceneObject& SetRotation(SceneObject& object, float degrees)
{
    object.SetLocalRotation(degrees - (object.Parent() ? WorldRotation(*object.Parent()) : 0.0F));
    return object;
}

SceneObject& SetLocalRotation(SceneObject& object, float degrees)
{
    object.SetLocalRotation(degrees);
    return object;
}

SceneObject& SetPosition(SceneObject& object, QVector3D position)
{
    object.SetWorldPosition(position);
    return object;
}

SceneObject& SetLocalPosition(SceneObject& object, QVector3D position)
{
    object.SetLocalPosition(position);
    return object;
}

SceneObject& SetLocalScale(SceneObject& object, QVector3D scale)
{
    object.SetLocalScale(scale);
    return object;
}

namespace {

QVector3D WorldScale(const SceneObject& object)
{
    QVector3D scale(1, 1, 1);
    for (const SceneObject* each = &object; each; each = each->Parent())
        scale *= each->LocalScale();
    return scale;
}

void Reparent(SceneObject& child, SceneObject& parent, bool keepWorld)
{
    if (!keepWorld) {
        child.SetParent(parent, Keep::LocalPosition);
        return;
    }
    const float rotation = WorldRotation(child);
    const QVector3D scale = WorldScale(child);
    child.SetParent(parent, Keep::WorldPosition);
    const QVector3D above = WorldScale(parent);
    const auto safe = [](float value) { return value == 0 ? 1.0F : value; };
    child.SetLocalScale(
        QVector3D(scale.x() / safe(above.x()), scale.y() / safe(above.y()), scale.z() / safe(above.z())));
    SetRotation(child, rotation);
}

} // namespace

SceneObject& SetParent(SceneObject& child, SceneObject& parent, bool worldPositionStays)
{
    Reparent(child, parent, worldPositionStays);
    return child;
}

SceneObject& SetParent(SceneObject& child, Transform parent, bool worldPositionStays)
{
    return SetParent(child, *parent.object, worldPositionStays);
}

Transform SetParent(Transform child, SceneObject& parent, bool worldPositionStays)
{
    Reparent(*child.object, parent, worldPositionStays);
    return child;
}

Transform SetParent(Transform child, Transform parent, bool worldPositionStays)
{
    Reparent(*child.object, *parent.object, !worldPositionStays);
    return child;
}

SceneObject& EquateTransform(SceneObject& target, const SceneObject& source, bool setScale)
{
    target.SetWorldPosition(source.WorldPosition());
    SetRotation(target, WorldRotation(source));
    if (setScale)
        target.SetLocalScale(source.LocalScale());
    return target;
}

} // namespace orbisk
