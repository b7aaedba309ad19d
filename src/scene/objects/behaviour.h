#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "scene/input/input_receiver.h"

#include <string>
#include <vector>

namespace orbisk {

class Lifecycle;
class SceneObject;

/// Whether a search looks into inactive objects too.
enum class Inactive { Skip, Include };

/// What scene objects and components share: hooks, tasks, input notifications and lookup. Main thread only.
///
/// `OnCreate` runs for a whole new tree, inactive objects too, parents first, with the authored values in place; then
/// `OnEnable` for those that are running; `Start` follows once, before the first update. Activation runs the hooks at
/// once, and they may change it again. What a hook throws is logged, and the others still run.
class Behaviour : public virtual Owner, public InputReceiver {
public:
    ~Behaviour() override;

    /// The object that this belongs to; a scene object belongs to itself.
    SceneObject& Object() const;
    /// The name of that object.
    std::string Name() const;

    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_running; }

    /// Runs `task` up to its first wait. It ends when the object is deactivated or this is destroyed.
    TaskHandle StartTask(Task task) { return m_tasks.Start(std::move(task)); }

    /// Destroys this at the end of the frame, or of the frame in which `delay` of game time has passed.
    /// A component goes alone; an object takes its components and children with it.
    void Destroy(Seconds delay = {});
    /// Runs the last hooks, leaves the tree and nulls every `Ref` now. The memory lasts until the end of the frame.
    void DestroyNow();
    bool IsDestroyed() const { return m_destroyed; }

    // Lookup by class or interface. Each search starts with the own object, and asks an object before its components.
    // Descendants come depth-first. Nothing found is null.

    template <class T>
    T* FindComponent() const
    {
        return FindFirst<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    T* FindInParents() const
    {
        return FindFirst<T>(Scope::Parents, Inactive::Include);
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindFirst<T>(Scope::Children, inactive);
    }
    template <class T>
    std::vector<T*> FindComponents() const
    {
        return FindAll<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> FindAllInParents() const
    {
        return FindAll<T>(Scope::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindAll<T>(Scope::Children, inactive);
    }

protected:
    Behaviour();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The hooks of every frame. A class that does not declare one costs nothing for it: the first call of the empty
    // one here takes the behaviour out of that hook's round for good.
    /// Fifty times per second of game time, before `Update`.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// After every `LateUpdate`; for what places items.
    virtual void UpdateLayout();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Component;
    friend class Lifecycle;
    friend class SceneObject;

    enum class Scope { Self, Parents, Children };
    /// Returns true to end the search.
    using Visitor = std::function<bool(Behaviour&)>;

    void Visit(Scope scope, Inactive inactive, const Visitor& visitor) const;

    template <class T>
    T* FindFirst(Scope scope, Inactive inactive) const
    {
        T* found = nullptr;
        Visit(scope, inactive, [&](Behaviour& each) { return (found = dynamic_cast<T*>(&each)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> FindAll(Scope scope, Inactive inactive) const
    {
        std::vector<T*> found;
        Visit(scope, inactive, [&](Behaviour& each) {
            if (auto* match = dynamic_cast<T*>(&each))
                found.push_back(match);
            return false;
        });
        return found;
    }

    void Create();
    /// Runs `OnEnable` or `OnDisable` if the state has changed.
    void SyncRunning();
    void RunHook(void (Behaviour::*hook)());
    void RunLastHooks();
    void MarkDestroyed();
    /// Takes this, with all that belongs to it, out of the scene.
    virtual void TearDown() = 0;

    std::shared_ptr<Lifecycle> m_lifecycle;
    SceneObject* m_object = nullptr;
    TaskHost m_tasks;
    /// The place in the order of the hooks; 0 until `OnCreate`.
    std::uint64_t m_order = 0;
    /// The frame hooks that this class leaves empty, one bit each, as the lifecycle found them.
    std::uint8_t m_emptyHooks = 0;
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
    bool m_leaving = false;
    bool m_destroyed = false;
};

} // namespace orbisk
