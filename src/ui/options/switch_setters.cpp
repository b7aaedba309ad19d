/*
 * Carries the full-screen and touch options between the game's stored options and the value each
 * setter holds. A full-screen change waits for ApplyChanges, while a touch change is written from
 * SetValue itself. The tweened variants place their tween by the held value, then play it toward
 * the current one.
 */
#include "ui/options/switch_setters.h"

#include "app_services/options/game_options.h"
#include "scene/tweens/tween.h"

namespace orbisk {
namespace {

void ShowState(Tween* lead, bool isOn)
{
    if (!IsAuthored(lead, "Tweener"))
        return;
    // With a lead in group 2, tweens of group 0 or 3 below it stay as they are.
    for (Tween* tween : lead->FindAllInChildren<Tween>(Inactive::Include)) {
        if (lead->group == 0 ? tween == lead : tween->group == lead->group)
            tween->Play(isOn ? Tween::Direction::Forward : Tween::Direction::Reverse);
    }
}

void FindAndPlace(Ref<Tween>& tween, const Component& setter, bool isOn)
{
    if (!tween)
        tween = setter.FindInChildren<Tween>();
    if (tween)
        tween->SetFactor(isOn ? 1 : 0);
}

} // namespace

void FullScreenSetter::Initialize()
{
    SetValue(GameOptions::CurrentOptionsData().FullScreen());
}

void FullScreenSetter::ApplyChanges()
{
    GameOptions::CurrentOptionsData().SetFullScreen(Value());
}

void TouchSetter::SetValue(bool value)
{
    // The new value is already in place when ApplyChanges reads it back; an equal one writes
    // nothing.
    if (std::exchange(m_value, value) != value)
        ApplyChanges();
}

void TouchSetter::Initialize()
{
    SetValue(GameOptions::CurrentOptionsData().Touch());
}

void TouchSetter::ApplyChanges()
{
    GameOptions::CurrentOptionsData().SetTouch(Value());
}

void UITweenerFullScreenSetter::Initialize()
{
    FullScreenSetter::Initialize();
    // Placed after loading, so the tween starts at the end that matches the stored value.
    FindAndPlace(SwitchTween, *this, Value());
    ShowState(SwitchTween, Value());
}

void UITweenerFullScreenSetter::OnClick()
{
    if (SwitchTween && SwitchTween->IsEnabled())
        return;
    SetValue(!Value());
    ShowState(SwitchTween, Value());
}

void UITweenerTouchSetter::Initialize()
{
    // Placed before loading: with off held and on stored, the tween runs from 0 to 1.
    FindAndPlace(SwitchTween, *this, Value());
    TouchSetter::Initialize();
    ShowState(SwitchTween, Value());
}

void UITweenerTouchSetter::OnClick()
{
    SetValue(!Value());
    ShowState(SwitchTween, Value());
}

} // namespace orbisk
