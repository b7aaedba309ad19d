/*
 * Animates a panel by turning its visibility state into a direction or an end position for the
 * `TweenPlayer`. The show and hide tasks both go through `PlayToward`, which sets the tweens going
 * and then waits, frame by frame, until they have switched themselves off. Without a player the
 * tasks end at once, so the panel still changes state, only without animation.
 */
#include "ui/generic_panels/generic_panel_manager_with_tweens.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "scene/tweens/tween_player.h"

#include <algorithm>

namespace orbisk {

TweenPlayer* GenericPanelManagerWithTweens::GetTweensController() const
{
    auto* player = FindComponent<TweenPlayer>();
    if (!player)
        LogError("TweensController is null! Pls set it up in inspector!");
    return player;
}

void GenericPanelManagerWithTweens::OnEnable()
{
    AbstractGenericPanelManager::OnEnable();
    // Tweens begin at factor 0, from where a panel that starts shown would vanish without its animation.
    const bool isFirstTime = !std::exchange(m_hasBeenEnabled, true);
    if (GetTweensController() && (isFirstTime || !ControlGameObjectState))
        UpdateTweenState(VisibilityState());
}

void GenericPanelManagerWithTweens::UpdateTweenState(VisibilityStates state)
{
    if (state < VisibilityStates::NotConfigured || state > VisibilityStates::Hidden)
        throw OutOfRangeError("There is no visibility state " + std::to_string(static_cast<int>(state)));
    // An unconfigured state leaves the tweens alone and skips the lookup, which would log an
    // error.
    TweenPlayer* player = state == VisibilityStates::NotConfigured ? nullptr : GetTweensController();
    if (!player)
        return;

    const bool isInward = state == VisibilityStates::Appearing || state == VisibilityStates::Shown;
    // A player authored in reverse has its shown end at factor 0: for `Hidden`, both sides are
    // false, so the tweens are sampled at 1.
    const bool isForward = isInward == (player->direction == Tween::Direction::Forward);
    if (state == VisibilityStates::Appearing || state == VisibilityStates::Disappearing)
        player->Play(isForward);
    else
        player->Sample(isForward ? 1 : 0);
}

Task GenericPanelManagerWithTweens::PlayToward(VisibilityStates transition)
{
    const TweenPlayer* player = GetTweensController();
    if (!player)
        co_return;
    UpdateTweenState(transition);

    // Collected after the start, when the tweens to wait for are enabled. One destroyed while
    // playing reads as null and no longer holds up the wait.
    std::vector<Ref<Tween>> playing;
    for (Tween* tween : FindComponents<Tween>()) {
        if (tween->IsEnabled() && tween->group == player->group)
            playing.emplace_back(tween);
    }
    while (std::ranges::any_of(playing, [](const Tween* tween) { return tween && tween->IsEnabled(); }))
        co_await NextFrame();
}

} // namespace orbisk
