/*
 * Plays the tweens that show and hide a hub panel, and copes with a request that arrives in
 * mid-animation. On creation the tweens below the object are sorted by group into show, hide and
 * two-way lists, whose longest times set how long completion waits. `Show` and `Hide` first call
 * `Interrupt`, then either turn the opposite animation round or start their own, and leave the end
 * to one completion task. `m_animation`, `m_animationStart` and `m_completion` together describe
 * what is under way.
 */
#include "ui/hub_panels/hud_animation_panel.h"

#include "platform/runtime/main_loop.h"
#include "scene/tweens/tween.h"

#include <algorithm>

namespace orbisk {
namespace {

using Tweens = std::vector<Ref<Tween>>;

template <class Action>
void ForEach(const Tweens& tweens, Action action)
{
    // Tweens destroyed since they were collected read as null and are skipped.
    for (Tween* tween : tweens) {
        if (tween)
            std::invoke(action, *tween);
    }
}

void StopAt(const Tweens& tweens, float factor)
{
    ForEach(tweens, [factor](Tween& tween) {
        // Disabled first, so that a running tween does not move on from `factor` in the next
        // frame.
        tween.SetEnabled(false);
        tween.JumpTo(factor);
    });
}

void TurnRound(Tween& tween)
{
    tween.JumpTo(1 - tween.Factor());
    tween.PlayReverse();
}

void SetDuration(const Tweens& tweens, float duration)
{
    ForEach(tweens, [duration](Tween& tween) { tween.duration = duration; });
}

float LongestOf(const Tweens& tweens)
{
    float longest = 0;
    ForEach(tweens, [&](const Tween& tween) { longest = std::max(longest, tween.duration + tween.delay); });
    return longest;
}

} // namespace

void HUDAnimationPanel::OnCreate()
{
    HUDBasePanel::OnCreate();
    // The lists must be filled before the times are taken from them.
    FindAllTweeners();
    CalculateMaxTweenTimes();
    InitVisible();
}

void HUDAnimationPanel::FindAllTweeners()
{
    for (Tween* tween : FindAllInChildren<Tween>()) {
        // The first matching group wins if two group settings are equal; a tween of another group
        // is left out.
        Tweens* list = tween->group == show_tween_group            ? &show_tweeners
                       : tween->group == hide_tween_group          ? &hide_tweeners
                       : tween->group == show_and_hide_tween_group ? &show_hide_tweeners
                                                                   : nullptr;
        if (list && std::ranges::find(*list, tween, &Ref<Tween>::get) == list->end())
            list->emplace_back(tween);
    }
}

void HUDAnimationPanel::CalculateMaxTweenTimes()
{
    const float eitherWay = LongestOf(show_hide_tweeners);
    // A show tween of 0.3 s with a delay of 0.1 s and a two-way tween of 0.25 s give 0.4 s. Empty
    // lists give 0.
    m_showDuration = std::max(LongestOf(show_tweeners), eitherWay);
    m_hideDuration = std::max(LongestOf(hide_tweeners), eitherWay);
}

void HUDAnimationPanel::ChangeShowTweensDuration(float duration)
{
    SetDuration(show_tweeners, duration);
    SetDuration(show_hide_tweeners, duration);
    m_showDuration = duration;
}

void HUDAnimationPanel::ChangeHideTweensDuration(float duration)
{
    SetDuration(hide_tweeners, duration);
    SetDuration(show_hide_tweeners, duration);
    m_hideDuration = duration;
}

void HUDAnimationPanel::Show(float time)
{
    OnShowStart.Raise();
    // Activated before the tweens and the completion task start, as both need an active object.
    Object().SetActive(true);
    m_isVisible = true;
    // Undoes what an interrupted `Hide` switched off.
    SetTakesInput(true);
    // At once, only the start event is raised; `OnShowComplete` belongs to the completion task.
    if (time == 0)
        return ShowAtOnce();

    // Also stops the pending completion of a hide, which would otherwise deactivate the panel in
    // the middle of the show.
    const bool isTurning = Interrupt() == Animation::Hide;
    if (isTurning)
        ForEach(hide_tweeners, TurnRound);
    else
        ForEach(show_tweeners, &Tween::Restart);
    ForEach(show_hide_tweeners, &Tween::PlayForward);
    m_completion =
        StartTask(CompleteShowAfter(isTurning ? Resume(Animation::Hide) : Begin(Animation::Show, m_showDuration)));
}

void HUDAnimationPanel::Hide(float time)
{
    OnHideStart.Raise();
    m_isVisible = false;
    // Nothing could finish an animation on an inactive object.
    if (time == 0 || !Object().IsActiveInHierarchy())
        return HideAtOnce();

    // On its way out it is hidden for the hub, and must not catch what the pupil meant for what lies behind.
    SetTakesInput(false);
    const bool isTurning = Interrupt() == Animation::Show;
    if (isTurning)
        ForEach(show_tweeners, TurnRound);
    else
        ForEach(hide_tweeners, &Tween::Restart);
    // Two-way tweens are just sent back from where they are, whether or not another animation was
    // interrupted.
    ForEach(show_hide_tweeners, &Tween::PlayReverse);
    m_completion =
        StartTask(CompleteHideAfter(isTurning ? Resume(Animation::Show) : Begin(Animation::Hide, m_hideDuration)));
}

void HUDAnimationPanel::ShowAtOnce()
{
    if (Interrupt() == Animation::Hide)
        StopAt(hide_tweeners, 0);
    StopAt(show_tweeners, 1);
    StopAt(show_hide_tweeners, 1);
}

void HUDAnimationPanel::HideAtOnce()
{
    Interrupt();
    StopAt(hide_tweeners, 1);
    StopAt(show_hide_tweeners, 0);
    Object().SetActive(false);
    // Input is restored once the object is inactive, so that the next show does not start with a
    // deaf panel.
    SetTakesInput(true);
}

void HUDAnimationPanel::SetTakesInput(bool takesInput)
{
    if (m_panel)
        m_panel->SetTakesInput(takesInput);
}

HUDAnimationPanel::Animation HUDAnimationPanel::Interrupt()
{
    // Deactivating the object from outside ends the task, and the animation with it.
    const bool isUnderWay = m_completion.IsRunning();
    m_completion.Stop();
    const Animation animation = std::exchange(m_animation, Animation::None);
    return isUnderWay ? animation : Animation::None;
}

Seconds HUDAnimationPanel::Begin(Animation animation, float duration)
{
    m_animation = animation;
    m_animationStart = MainLoop::Instance().GameTime();
    return Seconds(duration);
}

Seconds HUDAnimationPanel::Resume(Animation animation)
{
    // Keeps the name of the animation being turned, not of the request. A hide that interrupts a
    // turned hide therefore finds `Hide`, not `Show`, and starts from the beginning.
    m_animation = animation;
    // The way back is given the time that has passed: turned 0.2 s after the start, it waits 0.2
    // s.
    return MainLoop::Instance().GameTime() - m_animationStart;
}

Task HUDAnimationPanel::CompleteShowAfter(Seconds wait)
{
    co_await Wait(wait);
    // Cleared before the event, so that a handler that calls `Hide` finds no show left to turn
    // round.
    m_animation = Animation::None;
    OnShowComplete.Raise();
}

Task HUDAnimationPanel::CompleteHideAfter(Seconds wait)
{
    co_await Wait(wait);
    m_animation = Animation::None;
    // Puts two-way tweens at their hidden end, even if one has not quite arrived when the wait is
    // over.
    StopAt(show_hide_tweeners, 0);
    Object().SetActive(false);
    SetTakesInput(true);
    // Raised last, when the object is inactive and its input restored, so that a handler may show
    // the panel again.
    OnHideComplete.Raise();
}

} // namespace orbisk
