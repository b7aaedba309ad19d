#pragma once

#include "scene/objects/behaviour.h"
#include "scene/objects/ref.h"

#include <array>
#include <map>

namespace orbisk {

/// The game time between two calls of `FixedUpdate`.
inline constexpr Seconds FIXED_STEP = 20ms;

/// The hooks that run in every frame.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, UpdateLayout };

/// Runs the hooks of all behaviours in the phases of the main loop, in the order of their creation.
///
/// A frame visits only the running behaviours whose class has that frame hook: what is hidden, and what has nothing to
/// do in a frame, costs the frame nothing.
class Lifecycle : public Owner {
public:
    Lifecycle();

    /// How many visits the frame hooks make in one frame (a fixed step counted once).
    std::size_t FrameHookVisits() const;
    std::size_t RunningCount() const { return m_running.size(); }

    /// Notes an object that Qt has made, so that it comes to life in the next frame unless it has by then.
    void Expect(SceneObject& object);

    std::uint64_t NextOrder() { return ++m_lastOrder; }

    /// Deletes what has been destroyed. Only safe while no hook or handler of a scene object is running.
    void DeleteDestroyed();

    /// Leaves the memory of a destroyed object to its `QObject` parent.
    void Spare(const QObject& destroyed) { std::erase(m_destroyed, &destroyed); }

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    friend class Behaviour;
    using Ordered = std::map<std::uint64_t, Behaviour*>;

    struct Doomed {
        Ref<Behaviour> behaviour;
        Seconds gameTime;
    };

    void SetRunning(Behaviour& behaviour, bool isRunning);
    /// Takes `behaviour` out of the round of a hook that its class leaves empty.
    void NoteEmpty(Behaviour& behaviour, FrameHook hook);
    void DestroyLater(Behaviour& behaviour, Seconds delay);
    void DeleteLater(QObject& object) { m_destroyed.emplace_back(&object); }

    void RunStarts();
    void RunUpdates();
    void RunDestruction();
    void RunHookOfStarted(FrameHook hook);
    template <class Action>
    void ForEach(const Ordered& behaviours, Action action);
    template <class Action>
    void ForEachRunning(Action action)
    {
        ForEach(m_running, action);
    }

    std::uint64_t m_lastOrder = 0;
    Ordered m_running;
    /// The running behaviours that each frame hook visits.
    std::array<Ordered, 4> m_ticking;
    std::uint64_t m_changes = 0;
    Ordered m_awaitingStart;
    std::vector<QPointer<SceneObject>> m_expected;
    std::vector<Doomed> m_doomed;
    std::vector<QPointer<QObject>> m_destroyed;
    Seconds m_fixedTimeOwed{};
};

} // namespace orbisk
