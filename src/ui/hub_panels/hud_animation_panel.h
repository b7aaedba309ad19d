#pragma once

#include "ui/hub_panels/hud_base_panel.h"

namespace orbisk {

class Tween;

/// A hub panel that shows and hides by the tweens within it; its object is active only while it can be seen.
///
/// A request against a running animation turns it round, and completes after the time that it had run. An immediate
/// request raises the start event alone. A class that declares a `Show` of its own needs `using
/// HUDAnimationPanel::Show`.
class HUDAnimationPanel : public HUDBasePanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnShowStart;
    Event<> OnShowComplete;
    Event<> OnHideStart;
    Event<> OnHideComplete;

    using HUDBasePanel::Hide;
    using HUDBasePanel::Show;
    void Show(float time) override;
    void Hide(float time) override;

    // In seconds. Both also change the tweens that play either way.
    void ChangeShowTweensDuration(float duration);
    void ChangeHideTweensDuration(float duration);

protected:
    void OnCreate() override;

private:
    /// Whose tweens are running, forward or turned round.
    enum class Animation { None, Show, Hide };

    void FindAllTweeners();
    void CalculateMaxTweenTimes();
    void ShowAtOnce();
    void HideAtOnce();
    /// Ends the completion task, and returns the animation that it belonged to.
    Animation Interrupt();
    void SetTakesInput(bool takesInput);
    Seconds Begin(Animation animation, float duration);
    Seconds Resume(Animation animation);
    Task CompleteShowAfter(Seconds wait);
    Task CompleteHideAfter(Seconds wait);

    AUTHORED(int, show_tween_group, 1)
    AUTHORED(int, hide_tween_group, 2)
    AUTHORED(int, show_and_hide_tween_group, 3)
    // Completed at creation from the tweens of the object and its active descendants.
    AUTHORED_REFS(Tween, show_tweeners)
    AUTHORED_REFS(Tween, hide_tweeners)
    AUTHORED_REFS(Tween, show_hide_tweeners)

    float m_showDuration = 0;
    float m_hideDuration = 0;
    Animation m_animation = Animation::None;
    Seconds m_animationStart{};
    TaskHandle m_completion;
};

} // namespace orbisk
