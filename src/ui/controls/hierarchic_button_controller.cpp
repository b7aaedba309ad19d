/*
 * Each update reads the button's state, activates the matching object and deactivates the others,
 * then copies the holder's colour to the active widgets. A missing object is replaced through one
 * fallback lookup.
 */
#include "ui/controls/hierarchic_button_controller.h"

#include "platform/text/enum_names.h"
#include "scene/widgets/button.h"

#include <stdexcept>

namespace orbisk {
namespace {

std::string_view NameOf(HierarchicButtonController::StateEnum state)
{
    constexpr std::array<std::string_view, 4> NAMES = {"Normal", "Hover", "Pressed", "Disabled"};
    // The names follow the order of the enum, and `at` throws for a value beyond the fourth.
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace

SceneObject* HierarchicButtonController::GetObj(StateEnum state) const
{
    switch (state) {
    case StateEnum::Normal:
        return Normal;
    case StateEnum::Hover:
        return Hover;
    case StateEnum::Pressed:
        return Pressed;
    case StateEnum::Disabled:
        return Disabled;
    }
    return nullptr;
}

// The fallback goes one step only: if Pressed falls back to Hover and Hover has no object, the
// result is null, whatever `OnNullHover` says. Normal has no fallback.
SceneObject* HierarchicButtonController::GetSecondary(StateEnum state) const
{
    switch (state) {
    case StateEnum::Hover:
        return GetObj(OnNullHover);
    case StateEnum::Pressed:
        return GetObj(OnNullPressed);
    case StateEnum::Disabled:
        return GetObj(OnNullDisabled);
    case StateEnum::Normal:
        break;
    }
    return nullptr;
}

void HierarchicButtonController::SwitchTo(StateEnum state)
{
    SceneObject* target = GetObj(state);
    if (!target)
        target = GetSecondary(state);
    if (!target)
        throw std::logic_error(std::string(NameOf(state)) + " does not result in an existing GameObject to turn on");
    // Compared by object rather than by state, so one object shared by two states stays on for
    // either.
    for (SceneObject* object : {Normal.get(), Hover.get(), Pressed.get(), Disabled.get()}) {
        if (object)
            object->SetActive(object == target);
    }
}

void HierarchicButtonController::ReColourWidgetsPrimary()
{
    if (!ColourHolder)
        return;
    for (Widget* widget : ColourableWidgets) {
        if (!widget || !widget->IsActiveInHierarchy() || !widget->isEnabled())
            continue;
        QColor colour = ColourHolder->Color();
        if (OverrideAlpha)
            colour.setAlphaF(OvrAlphaValue);
        widget->SetColor(colour);
    }
}

void HierarchicButtonController::Update()
{
    if (!Normal)
        throw std::logic_error("Normal object for button state is missing");
    // Looked up once and kept for later frames.
    if (!UiButton)
        UiButton = FindInParents<Button>();
    if (!UiButton)
        throw std::logic_error("main Button that needs to be read is Null");
    // The cast keeps the number, so the button's states must be numbered in the order of
    // `StateEnum`, from Normal at 0 to Disabled at 3.
    SwitchTo(static_cast<StateEnum>(UiButton->GetState()));
    ReColourWidgetsPrimary();
}

} // namespace orbisk
