/*
 * Drives the hooks of all running behaviours from the phases of the main loop. `SetRunning` files
 * a behaviour under its order in the running set, in the rounds of the frame hooks and, before its
 * first start, among those awaiting it; the phases then walk these in ascending order. Since hooks
 * may change the rounds while they are walked, each change raises `m_changes`, which `ForEach`
 * watches. Destruction has two steps: the last hooks run first, and the memory is freed at the end
 * of the destroy phase.
 */
#include "scene/objects/lifecycle.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/objects/scene_object.h"

namespace orbisk {
namespace {

// After a stall, catching up on every step would only cause the next stall.
constexpr Seconds MOST_FIXED_TIME_PER_FRAME = 16 * FIXED_STEP;

std::uint8_t Bit(FrameHook hook)
{
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(hook));
}

} // namespace

Lifecycle::Lifecycle()
{
    MainLoop& loop = MainLoop::Instance();
    loop.On(FramePhase::Start).Add(this, &Lifecycle::RunStarts);
    loop.On(FramePhase::Update).Add(this, &Lifecycle::RunUpdates);
    loop.On(FramePhase::LateUpdate).Add(this, [this] { RunHookOfStarted(FrameHook::LateUpdate); });
    loop.On(FramePhase::Layout).Add(this, [this] {
        // Does not ask for `m_started`, unlike the other frame hooks, so a behaviour switched on
        // after the start phase is placed in the same frame, before its `Start`.
        ForEach(m_ticking[static_cast<std::size_t>(FrameHook::UpdateLayout)],
                [](Behaviour& each) { each.RunHook(&Behaviour::UpdateLayout); });
    });
    loop.On(FramePhase::Destroy).Add(this, &Lifecycle::RunDestruction);
}

template <class Action>
void Lifecycle::ForEach(const Ordered& behaviours, Action action)
{
    // A hook may switch any behaviour on or off, and then the iterator cannot be trusted.
    for (auto next = behaviours.begin(); next != behaviours.end();) {
        const auto [order, behaviour] = *next;
        const std::uint64_t changesBefore = m_changes;
        action(*behaviour);
        // With orders 5, 8 and 9, if 5 switches 8 off, the search for what follows 5 finds 9. A
        // behaviour added with a higher order still gets its turn in this round, one with a lower
        // order does not.
        next = m_changes == changesBefore ? std::next(next) : behaviours.upper_bound(order);
    }
}

std::size_t Lifecycle::FrameHookVisits() const
{
    std::size_t visits = 0;
    for (const Ordered& round : m_ticking)
        visits += round.size();
    return visits;
}

void Lifecycle::Expect(SceneObject& object)
{
    m_expected.emplace_back(&object);
}

void Lifecycle::DeleteDestroyed()
{
    // A destructor may queue more objects, hence the loop. An object that went with its parent has
    // a null pointer by now, and deleting null does nothing.
    while (!m_destroyed.empty()) {
        for (const QPointer<QObject>& object : std::exchange(m_destroyed, {}))
            delete object.data();
    }
}

void Lifecycle::NotifyFocus(bool hasFocus)
{
    ForEachRunning([=](Behaviour& each) { Guarded("Focus hook", [&] { each.OnApplicationFocus(hasFocus); }); });
}

void Lifecycle::NotifyPause(bool isPaused)
{
    ForEachRunning([=](Behaviour& each) { Guarded("Pause hook", [&] { each.OnApplicationPause(isPaused); }); });
}

void Lifecycle::NotifyQuit()
{
    ForEachRunning([](Behaviour& each) { each.RunHook(&Behaviour::OnApplicationQuit); });
}

void Lifecycle::SetRunning(Behaviour& behaviour, bool isRunning)
{
    ++m_changes;
    if (!isRunning) {
        m_running.erase(behaviour.m_order);
        // Switched off before its `Start`, a behaviour waits until it is enabled again.
        m_awaitingStart.erase(behaviour.m_order);
        for (Ordered& round : m_ticking)
            round.erase(behaviour.m_order);
        return;
    }
    m_running.emplace(behaviour.m_order, &behaviour);
    for (std::size_t hook = 0; hook < m_ticking.size(); ++hook) {
        // Hooks once found empty stay out of the rounds when the behaviour is switched on again.
        if ((behaviour.m_emptyHooks & Bit(FrameHook(hook))) == 0)
            m_ticking[hook].emplace(behaviour.m_order, &behaviour);
    }
    if (!behaviour.m_started)
        m_awaitingStart.emplace(behaviour.m_order, &behaviour);
}

void Lifecycle::NoteEmpty(Behaviour& behaviour, FrameHook hook)
{
    behaviour.m_emptyHooks |= Bit(hook);
    if (m_ticking[static_cast<std::size_t>(hook)].erase(behaviour.m_order) != 0)
        ++m_changes;
}

void Lifecycle::DestroyLater(Behaviour& behaviour, Seconds delay)
{
    m_doomed.push_back({&behaviour, MainLoop::Instance().GameTime() + delay});
}

void Lifecycle::RunStarts()
{
    // Comes before the starts, so that behaviours enabled here start in this frame. Objects
    // expected during the loop land in the emptied list and wait for the next frame.
    for (const QPointer<SceneObject>& object : std::exchange(m_expected, {})) {
        if (object && object->m_hasNewcomers)
            object->BringToLife();
    }
    // Takes the lowest order each time, so a behaviour that a `Start` enables is started in this
    // phase too.
    while (!m_awaitingStart.empty()) {
        Behaviour& behaviour = *m_awaitingStart.extract(m_awaitingStart.begin()).mapped();
        // Set before the hook, so that switching off and on within `Start` does not queue it
        // again.
        behaviour.m_started = true;
        behaviour.RunHook(&Behaviour::Start);
    }
}

void Lifecycle::RunUpdates()
{
    m_fixedTimeOwed = std::min(m_fixedTimeOwed + MainLoop::Instance().DeltaTime(), MOST_FIXED_TIME_PER_FRAME);
    // At 20 ms a step, 50 ms owed runs two steps and carries 10 ms over. The microsecond of
    // tolerance lets a sum that rounding left just short of a step count as one.
    for (; m_fixedTimeOwed > FIXED_STEP - 1us; m_fixedTimeOwed -= FIXED_STEP)
        RunHookOfStarted(FrameHook::FixedUpdate);
    RunHookOfStarted(FrameHook::Update);
}

void Lifecycle::RunHookOfStarted(FrameHook which)
{
    // Must follow the order of `FrameHook`, whose value also picks the round.
    static constexpr std::array<void (Behaviour::*)(), 4> HOOKS{&Behaviour::FixedUpdate, &Behaviour::Update,
                                                                &Behaviour::LateUpdate, &Behaviour::UpdateLayout};
    void (Behaviour::*hook)() = HOOKS[static_cast<std::size_t>(which)];
    ForEach(m_ticking[static_cast<std::size_t>(which)], [hook](Behaviour& each) {
        if (each.m_started)
            each.RunHook(hook);
    });
}

void Lifecycle::RunDestruction()
{
    const Seconds now = MainLoop::Instance().GameTime();
    // By index, since the last hooks of one may doom others.
    for (std::size_t index = 0; index < m_doomed.size(); ++index) {
        // Copied, because a last hook that calls `Destroy` may reallocate the list. A behaviour
        // doomed twice is null at its second entry.
        if (const Doomed doomed = m_doomed[index]; doomed.behaviour && doomed.gameTime <= now)
            doomed.behaviour->DestroyNow();
    }
    // Entries whose time has not come keep their reference and stay.
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.behaviour; });
    DeleteDestroyed();
}

} // namespace orbisk
