#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The hub's escape menu. Each button hides it, and then raises its event.
class EscMenuPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonBackPressed;
    Event<> OnButtonOptionsPressed;
    Event<> OnButtonExitPressed;

    Q_INVOKABLE void DoButtonBackPressed() { Choose(OnButtonBackPressed); }
    Q_INVOKABLE void DoButtonOptionsPressed() { Choose(OnButtonOptionsPressed); }
    Q_INVOKABLE void DoButtonExitPressed() { Choose(OnButtonExitPressed); }

private:
    void Choose(const Event<>& choice)
    {
        Hide();
        choice.Raise();
    }
};

} // namespace orbisk
