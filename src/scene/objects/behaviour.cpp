/*
 * Takes a behaviour through its states: `Create` gives it an order, `SyncRunning` switches it on
 * or off in the lifecycle, and `RunLastHooks` ends it. The hooks go through `RunHook`, which logs
 * what they throw, so a failing hook does not undo the state change. The searches of the header
 * come down to `Visit`, which walks objects and their components until the visitor returns true.
 */
#include "scene/objects/behaviour.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "scene/objects/component.h"
#include "scene/objects/lifecycle.h"

namespace orbisk {

Behaviour::Behaviour() : m_lifecycle(Runtime::GetShared<Lifecycle>()) {}

Behaviour::~Behaviour()
{
    // The lifecycle's rounds would otherwise keep an entry for freed memory.
    m_lifecycle->SetRunning(*this, false);
}

SceneObject& Behaviour::Object() const
{
    if (!m_object)
        throw InvalidOperationError("The component is not on a scene object");
    return *m_object;
}

std::string Behaviour::Name() const
{
    return Object().objectName().toStdString();
}

void Behaviour::Destroy(Seconds delay)
{
    m_lifecycle->DestroyLater(*this, delay);
}

void Behaviour::DestroyNow()
{
    // `RunLastHooks` sets this flag, so a last hook that calls `DestroyNow` again changes nothing.
    if (m_leaving)
        return;
    TearDown();
    m_lifecycle->DeleteLater(dynamic_cast<QObject&>(*this));
}

void Behaviour::Visit(Scope scope, Inactive inactive, const Visitor& visitor) const
{
    const auto visitObject = [&](SceneObject& object) {
        return visitor(object) || std::ranges::any_of(object.m_components, [&](auto* each) { return visitor(*each); });
    };
    const auto visitTree = [&](const auto& recurse, SceneObject& object) -> bool {
        return visitObject(object) || std::ranges::any_of(object.Children(), [&](SceneObject* child) {
                   // The filter applies to children, not to the object that the search starts
                   // from; a skipped child hides its whole subtree.
                   return (inactive == Inactive::Include || child->IsActive()) && recurse(recurse, *child);
               });
    };

    SceneObject* object = &Object();
    if (scope == Scope::Children) {
        visitTree(visitTree, *object);
        return;
    }
    // For `Self` the last condition ends the loop after one object.
    while (object && !visitObject(*object) && scope == Scope::Parents)
        object = object->Parent();
}

void Behaviour::FixedUpdate()
{
    // An override that calls this base version takes itself out of the round as well.
    m_lifecycle->NoteEmpty(*this, FrameHook::FixedUpdate);
}

void Behaviour::Update()
{
    m_lifecycle->NoteEmpty(*this, FrameHook::Update);
}

void Behaviour::LateUpdate()
{
    m_lifecycle->NoteEmpty(*this, FrameHook::LateUpdate);
}

void Behaviour::UpdateLayout()
{
    m_lifecycle->NoteEmpty(*this, FrameHook::UpdateLayout);
}

void Behaviour::Create()
{
    if (m_order != 0 || m_leaving)
        return;
    m_order = m_lifecycle->NextOrder();
    RunHook(&Behaviour::OnCreate);
}

void Behaviour::SyncRunning()
{
    const bool shouldRun = m_order != 0 && m_enabled && !m_leaving && m_object->IsActiveInHierarchy();
    if (shouldRun == m_running)
        return;
    // Set before the hook runs, so that a hook which switches the state again is compared with the
    // new value.
    m_running = shouldRun;
    m_lifecycle->SetRunning(*this, shouldRun);
    RunHook(shouldRun ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::RunHook(void (Behaviour::*hook)())
{
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(
            fmt::format("{} on \"{}\"", dynamic_cast<QObject&>(*this).metaObject()->className(), Name()));
    }
}

void Behaviour::RunLastHooks()
{
    // With the flag set, `SyncRunning` can only switch off. `OnDisable` thus comes before
    // `OnDestroy`, and a behaviour that was never created gets neither.
    if (std::exchange(m_leaving, true))
        return;
    m_tasks.SetActive(false);
    SyncRunning();
    if (m_order != 0)
        RunHook(&Behaviour::OnDestroy);
}

void Behaviour::MarkDestroyed()
{
    m_destroyed = true;
    EndLifetime();
}

} // namespace orbisk
