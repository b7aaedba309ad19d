#include "scene/tweens/tween.h"

#include "platform/runtime/main_loop.h"

namespace orbisk {
namespace {

// Frame times add up to a hair less than the duration that they should make.
constexpr float ROUNDING_SLACK = 1e-5F;

} // namespace

Tween::Tween(QObject* parent) : Component(parent)
{
    SetEnabled(false);
}

void Tween::SetFactor(float factor)
{
    m_factor = std::clamp(factor, 0.0F, 1.0F);
}

void Tween::Sample(float factor)
{
    Apply(static_cast<float>(easing.valueForProgress(std::clamp(factor, 0.0F, 1.0F))));
}

void Tween::JumpTo(float factor)
{
    SetFactor(factor);
    Sample(m_factor);
}

void Tween::Play(Direction direction)
{
    m_direction = direction;
    if (!IsEnabled())
        m_delayPassed = 0;
    SetEnabled(true);
    Sample(m_factor);
}

void Tween::ResetToBeginning()
{
    m_delayPassed = 0;
    JumpTo(m_direction == Direction::Forward ? 0 : 1);
}

void Tween::Restart()
{
    m_direction = Direction::Forward;
    ResetToBeginning();
    PlayForward();
}

void Tween::OnCreate()
{
    if (IsEnabled())
        Sample(m_factor);
}

void Tween::Update()
{
    const auto elapsed = static_cast<float>(MainLoop::Instance().UnscaledDeltaTime().count());
    const float waited = std::clamp(delay - m_delayPassed, 0.0F, elapsed);
    m_delayPassed += waited;
    if (m_delayPassed < delay - ROUNDING_SLACK)
        return;
    Advance(duration > 0 ? (elapsed - waited) / duration : 1);
}

void Tween::Advance(float amount)
{
    const auto isForward = [this] { return m_direction == Direction::Forward; };
    float covered = (isForward() ? m_factor : 1 - m_factor) + amount;
    const bool isFinished = style == Style::Once && covered >= 1 - ROUNDING_SLACK;
    if (style == Style::PingPong && static_cast<int>(covered) % 2 == 1)
        m_direction = isForward() ? Direction::Reverse : Direction::Forward;
    covered = isFinished ? 1 : std::fmod(covered, 1.0F);
    JumpTo(isForward() ? covered : 1 - covered);
    if (!isFinished)
        return;

    SetEnabled(false);
    Q_EMIT finished();
    OnFinished.Raise();
}

} // namespace orbisk
