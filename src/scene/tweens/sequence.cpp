#include "scene/tweens/sequence.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/tweens/animatable.h"

#include <QPointer>

#include <numeric>

namespace orbisk {

struct Sequence::State {
    struct Step {
        Seconds duration{};
        /// Gets the part of the duration that has passed, and whether this is the first call of a run.
        std::function<void(float progress, bool isFirst)> apply;
    };

    bool IsOver() const { return isKilled || !lifetime.IsAlive() || (index >= steps.size() && !loops); }

    void Advance(Seconds elapsed)
    {
        const Seconds length = std::accumulate(steps.begin(), steps.end(), Seconds(),
                                               [](Seconds sum, const Step& step) { return sum + step.duration; });
        // A stall must not replay every lap that it has missed.
        time += loops ? std::min(elapsed, length) : elapsed;
        while (!IsOver() && !isPaused && index < steps.size() && RunStep()) {
            if (loops && index == steps.size() && length > 0s)
                index = 0;
        }
        if (loops && index == steps.size())
            index = 0;
    }

    /// Returns whether the step has ended. Its function may pause, restart, extend or kill the sequence.
    bool RunStep()
    {
        Step& step = steps[index];
        const bool hasEnded = time >= step.duration - 1us;
        const float progress = hasEnded ? 1 : static_cast<float>(time / step.duration);
        const bool isFirst = !std::exchange(isInStep, !hasEnded);
        if (hasEnded) {
            time = std::max(time - step.duration, Seconds());
            ++index;
        }
        const int runBefore = run;
        if (step.apply)
            step.apply(progress, isFirst);
        return hasEnded && run == runBefore;
    }

    Lifetime lifetime;
    /// A deque keeps the running step in place while more are added.
    std::deque<Step> steps;
    std::size_t index = 0;
    Seconds time{};
    int run = 0;
    bool isInStep = false;
    bool loops = false;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isKilled = false;
};

class Sequence::Player : public Owner {
public:
    Player() { MainLoop::Instance().On(FramePhase::Update).Add(this, &Player::Update); }

    void Add(const std::shared_ptr<State>& state)
    {
        if (std::ranges::find(m_states, state) == m_states.end())
            m_states.push_back(state);
    }

    void KillAll()
    {
        for (const auto& state : m_states)
            state->isKilled = true;
    }

private:
    void Update()
    {
        const MainLoop& loop = MainLoop::Instance();
        for (const auto& state : std::vector(m_states)) {
            const auto pin = state->lifetime.Pin();
            const Seconds elapsed = state->isUnscaled ? loop.UnscaledDeltaTime() : loop.DeltaTime();
            if (pin && !state->isPaused && !Guarded("A sequence", [&] { state->Advance(elapsed); }))
                state->isKilled = true;
        }
        std::erase_if(m_states, [](const auto& state) { return state->IsOver(); });
    }

    std::vector<std::shared_ptr<State>> m_states;
};

Sequence::Sequence(const Owner* owner) : m_state(std::make_shared<State>())
{
    m_state->lifetime = owner->GetLifetime();
    Runtime::Get<Player>().Add(m_state);
}

Sequence::State& Sequence::Building() const
{
    if (!m_state)
        throw InvalidOperationError("A sequence needs an owner before it can be built");
    return *m_state;
}

Sequence& Sequence::Animate(float from, float to, Seconds duration, std::function<void(float)> set, Curve curve)
{
    Building().steps.push_back({duration, [=, easing = QEasingCurve(curve)](float progress, bool) {
                                    set(std::lerp(from, to, static_cast<float>(easing.valueForProgress(progress))));
                                }});
    return *this;
}

Sequence& Sequence::Animate(QObject& target, const std::string& property, float to, Seconds duration, Curve curve)
{
    auto apply = [to, object = QPointer(&target), animated = AnimatableProperty(target, property),
                  easing = QEasingCurve(curve), from = 0.0F](float progress, bool isFirst) mutable {
        if (!object)
            return;
        if (isFirst)
            from = animated.read(object).toFloat();
        animated.write(object, std::lerp(from, to, static_cast<float>(easing.valueForProgress(progress))));
    };
    Building().steps.push_back({duration, std::move(apply)});
    return *this;
}

Sequence& Sequence::Wait(Seconds duration)
{
    Building().steps.push_back({duration});
    return *this;
}

Sequence& Sequence::Call(std::function<void()> action)
{
    Building().steps.push_back({{}, [action = std::move(action)](float, bool) { action(); }});
    return *this;
}

Sequence& Sequence::Loop()
{
    Building().loops = true;
    return *this;
}

Sequence& Sequence::OnUnscaledTime()
{
    Building().isUnscaled = true;
    return *this;
}

bool Sequence::IsPlaying() const
{
    return m_state && !m_state->isPaused && !m_state->IsOver();
}

Sequence& Sequence::Pause()
{
    if (m_state)
        m_state->isPaused = true;
    return *this;
}

Sequence& Sequence::Play()
{
    if (m_state)
        m_state->isPaused = false;
    return *this;
}

void Sequence::Restart()
{
    if (!m_state)
        return;
    m_state->index = 0;
    m_state->time = {};
    m_state->isInStep = false;
    m_state->isPaused = false;
    ++m_state->run;
    Runtime::Get<Player>().Add(m_state);
}

void Sequence::Kill()
{
    if (m_state)
        m_state->isKilled = true;
}

void Sequence::KillAll()
{
    Runtime::Get<Player>().KillAll();
}

} // namespace orbisk
