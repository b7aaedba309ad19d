/*
 * Stores an on or off value and keeps groups exclusive through one event that every toggle listens
 * to. Both setters go through Store; SetValue alone then raises OnChanged and toggled.
 */
#include "scene/widgets/toggle.h"

#include "platform/runtime/runtime.h"

namespace orbisk {
namespace {

struct ToggleGroups {
    Event<const Toggle&> OnChosen;
};

} // namespace

Toggle::Toggle(QQuickItem* parent) : Button(parent)
{
    Runtime::Get<ToggleGroups>().OnChosen.Add(this, &Toggle::YieldTo);
}

void Toggle::SetValue(bool value)
{
    if (!Store(value) || !isComponentComplete())
        return;
    Notify(OnChanged, value);
    Q_EMIT toggled();
}

void Toggle::SetInitialValue(bool value)
{
    const bool wasInstant = m_instant;
    SetInstant(true);
    Store(value);
    SetInstant(wasInstant);
}

bool Toggle::Store(bool value)
{
    if (!Assign(m_value, value, &Toggle::valueChanged))
        return false;
    if (value && m_group != 0)
        Runtime::Get<ToggleGroups>().OnChosen.Raise(*this);
    return true;
}

void Toggle::YieldTo(const Toggle& chosen)
{
    // Turning off never raises OnChosen, as Store raises it for true alone, so the exchange ends
    // here.
    if (&chosen != this && chosen.m_group == m_group)
        SetValue(false);
}

void Toggle::Activate()
{
    SetValue(m_group != 0 || !m_value);
}

} // namespace orbisk
