#pragma once

#include "ui/options/option_setter.h"

// The options that are on or off.

namespace orbisk {

class Tween;

class FullScreenSetter : public GenericOptionsPanelSettable<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;
    void ApplyChanges() override;
};

/// Applies a new value at once.
class TouchSetter : public GenericOptionsPanelSettable<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue(bool value) override;
    void Initialize() override;
    void ApplyChanges() override;
};

// These show their value by a tween, forward for on, together with the others of its group unless that is 0.
// The tween is by default the first on their object or within it.

/// Ignores clicks while its tween plays.
class UITweenerFullScreenSetter : public FullScreenSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Tween, SwitchTween)

    void Initialize() override;
    void OnClick() override;
};

class UITweenerTouchSetter : public TouchSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Tween, SwitchTween)

    void Initialize() override;
    void OnClick() override;
};

} // namespace orbisk
