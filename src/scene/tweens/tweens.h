#pragma once

#include "scene/tweens/tween.h"

#include <QColor>

namespace orbisk {

/// Any numeric property of the target: `NumberTween { property: "rotation"; to: 360 }`.
class NumberTween : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NumberTween(std::string propertyName = {}) : m_property(std::move(propertyName)) {}

    AUTHORED(float, from)
    AUTHORED(float, to, 1)

private:
    void Apply(float progress) override;

    AUTHORED_TEXT_AS(property, m_property)
};

class AlphaTween : public NumberTween {
    Q_OBJECT
    QML_ELEMENT

public:
    AlphaTween() : NumberTween("opacity") {}
};

class ScaleTween : public NumberTween {
    Q_OBJECT
    QML_ELEMENT

public:
    ScaleTween() : NumberTween("scale") {}
};

class ColorTween : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QColor, from, Qt::white)
    AUTHORED(QColor, to, Qt::white)

private:
    void Apply(float progress) override;
};

/// The local position of a scene object that nothing else places. Either end may be changed while it plays.
class PositionTween : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QVector3D, from)
    AUTHORED(QVector3D, to)

private:
    void Apply(float progress) override;
};

/// An offset, y up, from the place that anchors or a layout give a scene object: `SlideTween { from: "0,-24" }`.
class SlideTween : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(QPointF, from)
    AUTHORED(QPointF, to)

private:
    void Apply(float progress) override;
};

/// Starts a tween from code, reusing the object's own of that class:
/// `BeginTween<AlphaTween>(popup, 1.0F, 0.0F, 0.15F);`
template <std::derived_from<Tween> T>
T& BeginTween(SceneObject& object, decltype(T::from) from, decltype(T::to) to, float duration)
{
    T& tween = object.FindOrAddComponent<T>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.Restart();
    return tween;
}

} // namespace orbisk
