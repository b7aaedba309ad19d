#include "scene/tweens/tweens.h"

#include "scene/tweens/animatable.h"

namespace orbisk {

void NumberTween::Apply(float progress)
{
    AnimatableProperty(Target(), m_property).write(&Target(), std::lerp(from, to, progress));
}

void ColorTween::Apply(float progress)
{
    const auto mix = [&](float (QColor::*channel)() const) {
        return std::clamp(std::lerp((from.*channel)(), (to.*channel)(), progress), 0.0F, 1.0F);
    };
    const QColor color =
        QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF));
    AnimatableProperty(Target(), "color").write(&Target(), color);
}

void PositionTween::Apply(float progress)
{
    SceneObject::Enclosing(&Target())->SetLocalPosition(from + (to - from) * progress);
}

void SlideTween::Apply(float progress)
{
    SceneObject::Enclosing(&Target())->SetVisualOffset(from + (to - from) * progress);
}

} // namespace orbisk
