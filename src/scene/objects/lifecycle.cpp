#include "scene/objects/lifecycle.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/objects/scene_object.h"

namespace orbisk {
namespace {

// After a stall, catching up on every step would only cause the next stall.
constexpr Seconds MOST_FIXED_TIME_PER_FRAME = 16 * FIXED_STEP;

} // namespace

Lifecycle::Lifecycle()
{
    MainLoop& loop = MainLoop::Instance();
    loop.On(FramePhase::Start).Add(this, &Lifecycle::RunStarts);
    loop.On(FramePhase::Update).Add(this, &Lifecycle::RunUpdates);
    loop.On(FramePhase::LateUpdate).Add(this, [this] { RunHookOfStarted(&Behaviour::LateUpdate); });
    loop.On(FramePhase::Layout).Add(this, [this] {
        ForEachRunning([](Behaviour& each) { each.RunHook(&Behaviour::UpdateLayout); });
    });
    loop.On(FramePhase::Destroy).Add(this, &Lifecycle::RunDestruction);
}

template <class Action>
void Lifecycle::ForEachRunning(Action action)
{
    // A hook may switch any behaviour on or off, and then the iterator cannot be trusted.
    for (auto next = m_running.begin(); next != m_running.end();) {
        const auto [order, behaviour] = *next;
        const std::uint64_t changesBefore = m_changes;
        action(*behaviour);
        next = m_changes == changesBefore ? std::next(next) : m_running.upper_bound(order);
    }
}

void Lifecycle::Expect(SceneObject& object)
{
    m_expected.emplace_back(&object);
}

void Lifecycle::DeleteDestroyed()
{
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
        m_awaitingStart.erase(behaviour.m_order);
        return;
    }
    m_running.emplace(behaviour.m_order, &behaviour);
    if (!behaviour.m_started)
        m_awaitingStart.emplace(behaviour.m_order, &behaviour);
}

void Lifecycle::DestroyLater(Behaviour& behaviour, Seconds delay)
{
    m_doomed.push_back({&behaviour, MainLoop::Instance().GameTime() + delay});
}

void Lifecycle::RunStarts()
{
    for (const QPointer<SceneObject>& object : std::exchange(m_expected, {})) {
        if (object && object->m_hasNewcomers)
            object->BringToLife();
    }
    while (!m_awaitingStart.empty()) {
        Behaviour& behaviour = *m_awaitingStart.extract(m_awaitingStart.begin()).mapped();
        behaviour.m_started = true;
        behaviour.RunHook(&Behaviour::Start);
    }
}

void Lifecycle::RunUpdates()
{
    m_fixedTimeOwed = std::min(m_fixedTimeOwed + MainLoop::Instance().DeltaTime(), MOST_FIXED_TIME_PER_FRAME);
    for (; m_fixedTimeOwed > FIXED_STEP - 1us; m_fixedTimeOwed -= FIXED_STEP)
        RunHookOfStarted(&Behaviour::FixedUpdate);
    RunHookOfStarted(&Behaviour::Update);
}

void Lifecycle::RunHookOfStarted(void (Behaviour::*hook)())
{
    ForEachRunning([hook](Behaviour& each) {
        if (each.m_started)
            each.RunHook(hook);
    });
}

void Lifecycle::RunDestruction()
{
    const Seconds now = MainLoop::Instance().GameTime();
    // By index, since the last hooks of one may doom others.
    for (std::size_t index = 0; index < m_doomed.size(); ++index) {
        if (const Doomed doomed = m_doomed[index]; doomed.behaviour && doomed.gameTime <= now)
            doomed.behaviour->DestroyNow();
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.behaviour; });
    DeleteDestroyed();
}

} // namespace orbisk
