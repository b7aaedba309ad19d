#pragma once

#include "scene/tweens/tween.h"

namespace orbisk {

/// Plays the tweens of one group on an object together.
class TweenPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(int, group)
    /// The way that its user counts as "in". `Play` and `Sample` do not apply it.
    AUTHORED(orbisk::Tween::Direction, direction, Tween::Direction::Forward)
    /// Takes in the tweens of active descendants too.
    AUTHORED(bool, includeChildren)
    /// By default, its own object.
    AUTHORED_REF(SceneObject, target)

    Q_INVOKABLE void Play(bool forward);
    /// Puts every tween at `factor`, from where the next `Play` goes on.
    Q_INVOKABLE void Sample(float factor);

    std::vector<Tween*> Tweens() const;
    bool IsPlaying() const;
};

} // namespace orbisk
