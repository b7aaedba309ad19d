#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/owner.h"

#include <QEasingCurve>

#include <functional>

class QObject;

namespace orbisk {

/// Value tweens, waits and calls that code strings together; a single tween is a sequence of one step. It starts with
/// the next update, on game time, and ends silently with its owner, so the functions may capture that owner.
///
///     m_pulse = Sequence(this).Animate(star, "scale", 1.2F, 300ms).Call([this] { Ring(); }).Wait(1s).Loop();
///
/// This is a handle: copies share one sequence, dropping them leaves it playing, and an empty one ignores the controls.
/// Unlike a task, it plays on while its owner's object is inactive.
class Sequence {
public:
    using Curve = QEasingCurve::Type;

    Sequence() = default;
    explicit Sequence(const Owner* owner);

    Sequence& Animate(float from, float to, Seconds duration, std::function<void(float)> set,
                      Curve curve = QEasingCurve::OutQuad);
    /// A numeric property, such as "scale" or "opacity", from the value that it has when the step begins.
    Sequence& Animate(QObject& target, const std::string& property, float to, Seconds duration,
                      Curve curve = QEasingCurve::OutQuad);
    Sequence& Wait(Seconds duration);
    /// As the last step, it is the callback of the finish.
    Sequence& Call(std::function<void()> action);

    Sequence& Loop();
    Sequence& OnUnscaledTime();

    /// False while paused, and once finished or killed.
    bool IsPlaying() const;
    Sequence& Pause();
    Sequence& Play();
    /// Goes back to the first step and plays, unless it has been killed.
    void Restart();
    /// Stops for good where it is; no further step runs.
    void Kill();
    static void KillAll();

private:
    struct State;
    class Player;

    State& Building() const;

    std::shared_ptr<State> m_state;
};

} // namespace orbisk
