#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class Button;
class Widget;

/// Gives a button one object per state and shows the one of its current state every frame; a state without its own
/// object shows the object of its fallback state. It also tints `ColourableWidgets` with `ColourHolder`'s colour.
class HierarchicButtonController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class StateEnum { Normal, Hover, Pressed, Disabled };
    Q_ENUM(StateEnum)

    /// By default, the button that it is written in.
    AUTHORED_REF(Button, UiButton)
    AUTHORED_REF(SceneObject, Normal)
    AUTHORED_REF(SceneObject, Hover)
    AUTHORED_REF(SceneObject, Pressed)
    AUTHORED_REF(SceneObject, Disabled)
    AUTHORED(StateEnum, OnNullHover, StateEnum::Normal)
    AUTHORED(StateEnum, OnNullPressed, StateEnum::Normal)
    AUTHORED(StateEnum, OnNullDisabled, StateEnum::Normal)
    AUTHORED_REF(Widget, ColourHolder)
    AUTHORED_REFS(Widget, ColourableWidgets)
    AUTHORED(bool, OverrideAlpha)
    AUTHORED(float, OvrAlphaValue, 1)

    /// Throws for a state whose object and fallback object are both missing.
    void SwitchTo(StateEnum state);
    SceneObject* GetObj(StateEnum state) const;
    SceneObject* GetSecondary(StateEnum state) const;
    void ReColourWidgetsPrimary();
    void RecolourSecondaryWidgetsByPreset() {}

private:
    void Update() override;
};

} // namespace orbisk
