/*
 * Swaps box colliders between the 3D and the 2D collision system, one at a time. `ClaimColliders`
 * picks those seen by a UI camera and switches that camera; the conversions then copy the shape,
 * destroy the old collider and adjust the rigid body on the panel above it.
 */
#include "scene/data_only/bodies.h"
#include "scene/data_only/ui_camera.h"
#include "scene/stage/scene.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

using EventType = UiCamera::EventType;

/// The colliders that a UI camera serves; each such camera is switched to `eventType`.
template <class Collider>
std::vector<Collider*> ClaimColliders(SceneObject* root, EventType eventType)
{
    auto colliders =
        root ? root->FindAllInChildren<Collider>(Inactive::Include) : Scene::Instance().FindAll<Collider>();
    std::erase_if(colliders, [eventType](const Collider* collider) {
        UiCamera* camera = UiCamera::FindForLayer(collider->Object().cameraLayer);
        // Colliders without a UI camera, or whose camera works on world events, stay as they are.
        if (!camera || camera->eventType == EventType::World2D || camera->eventType == EventType::World3D)
            return true;
        camera->eventType = eventType;
        return false;
    });
    return colliders;
}

template <class Body>
void DestroyBodyOf(const Panel& panel)
{
    if (auto* body = panel.FindComponent<Body>())
        body->DestroyNow();
}

} // namespace

void PanelManager::ConvertTo2D(SceneObject* root)
{
    for (BoxCollider* old : ClaimColliders<BoxCollider>(root, EventType::Ui2D)) {
        auto& flat = old->Object().AddComponent<BoxCollider2D>();
        // Depth is dropped here and comes back as 0: a size of (4, 2, 1) becomes (4, 2), and
        // `ConvertTo3D` makes it (4, 2, 0).
        flat.size = old->size.toVector2D();
        flat.offset = old->center.toVector2D();
        flat.isTrigger = true;
        old->DestroyNow();
        if (const auto* panel = flat.FindInParents<Panel>())
            DestroyBodyOf<RigidBody>(*panel);
    }
}

void PanelManager::ConvertTo3D(SceneObject* root)
{
    for (BoxCollider2D* old : ClaimColliders<BoxCollider2D>(root, EventType::Ui3D)) {
        auto& box = old->Object().AddComponent<BoxCollider>();
        box.size = old->size.toVector3D();
        box.center = old->offset.toVector3D();
        box.isTrigger = true;
        old->DestroyNow();

        auto* panel = box.FindInParents<Panel>();
        if (!panel)
            continue;
        DestroyBodyOf<RigidBody2D>(*panel);
        // Several colliders can share a panel, so only the first adds a body. Kinematic and
        // without gravity, it is not moved by the physics.
        if (!panel->FindComponent<RigidBody>()) {
            auto& body = panel->AddComponent<RigidBody>();
            body.isKinematic = true;
            body.useGravity = false;
        }
    }
}

} // namespace orbisk
