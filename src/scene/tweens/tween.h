#pragma once

#include "scene/objects/component.h"

#include <QEasingCurve>

namespace orbisk {

/// A component that moves one value between two ends, as its factor goes from 0 to 1. It is enabled from the call that
/// plays it until it reaches its end; write `enabled: true` to have it play by itself. It rests while its object is
/// inactive, and runs on unscaled time, so that a pause menu can still slide in.
///
///     AlphaTween { group: 3; from: 0; to: 1; duration: 0.2 }
class Tween : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use AlphaTween, ScaleTween and the like")

public:
    enum class Direction { Forward, Reverse };
    Q_ENUM(Direction)
    enum class Style { Once, Loop, PingPong };
    Q_ENUM(Style)

    explicit Tween(QObject* parent = nullptr);

    /// Tweens of one group are played together.
    AUTHORED(int, group)
    /// In seconds.
    AUTHORED(float, duration, 0.2F)
    /// Passes before a tween at rest starts to move, in either direction.
    AUTHORED(float, delay)
    AUTHORED(QEasingCurve, easing, QEasingCurve::OutCubic)
    AUTHORED(Style, style, Style::Once)
    /// By default, the item that it is written in.
    AUTHORED_REF(QQuickItem, target)

    float Factor() const { return m_factor; }
    /// Moves the factor alone; `Sample` shows one.
    void SetFactor(float factor);
    /// Gives the target its value at `factor`, and leaves the tween's own factor as it is.
    void Sample(float factor);
    /// Sets the factor and shows it.
    void JumpTo(float factor);
    Direction GetDirection() const { return m_direction; }

    /// From the current factor.
    void Play(Direction direction);
    Q_INVOKABLE void PlayForward() { Play(Direction::Forward); }
    Q_INVOKABLE void PlayReverse() { Play(Direction::Reverse); }
    /// Jumps to where the current direction begins: 0 going forward, 1 in reverse.
    Q_INVOKABLE void ResetToBeginning();
    /// Plays forward from 0.
    Q_INVOKABLE void Restart();

    /// At either end, after the tween has disabled itself. A loop never finishes.
    Event<> OnFinished;

Q_SIGNALS:
    void finished();

protected:
    /// `progress` has been eased, and may overshoot 0 or 1.
    virtual void Apply(float progress) = 0;
    QQuickItem& Target() const { return target ? *target : Item(); }

private:
    void OnCreate() override;
    void Update() override;
    void Advance(float amount);

    float m_factor = 0;
    float m_delayPassed = 0;
    Direction m_direction = Direction::Forward;
};

} // namespace orbisk
