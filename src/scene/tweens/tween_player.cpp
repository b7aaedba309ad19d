#include "scene/tweens/tween_player.h"

namespace orbisk {

void TweenPlayer::Play(bool forward)
{
    for (Tween* tween : Tweens())
        tween->Play(forward ? Tween::Direction::Forward : Tween::Direction::Reverse);
}

void TweenPlayer::Sample(float factor)
{
    for (Tween* tween : Tweens())
        tween->JumpTo(factor);
}

std::vector<Tween*> TweenPlayer::Tweens() const
{
    const SceneObject& object = target ? *target : Object();
    auto tweens = includeChildren ? object.FindAllInChildren<Tween>() : object.FindComponents<Tween>();
    std::erase_if(tweens, [this](const Tween* tween) { return tween->group != group; });
    return tweens;
}

bool TweenPlayer::IsPlaying() const
{
    return std::ranges::any_of(Tweens(), &Tween::IsEnabled);
}

} // namespace orbisk
