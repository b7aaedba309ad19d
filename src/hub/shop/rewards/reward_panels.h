#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;
class Sprite;

namespace qel3 {
class OwnedRewardData;
}

using OwnedRewardPtr = std::shared_ptr<qel3::OwnedRewardData>;

/// The modal panel of a reward that this application granted. Its OK takes the reward.
class RewardPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Sprite, m_reward_icon_sprite_1)
    AUTHORED_REF(Sprite, m_reward_icon_sprite_2)
    AUTHORED_REF(Label, m_reward_count_label_1)
    AUTHORED_REF(Label, m_reward_description_label_2)

    Event<const OwnedRewardPtr&> OnButtonOkPressed;

    const OwnedRewardPtr& RewardInfo() const { return m_reward_info; }
    virtual void SetRewardInfo(OwnedRewardPtr reward);

    Q_INVOKABLE void DoButtonOkPressed();

protected:
    /// Fills what both reward panels show; false if neither money nor experience is granted.
    bool FillAmount();

    OwnedRewardPtr m_reward_info;
};

/// The small panel of a reward from another application, which goes by itself.
class RewardFloatPanelUI : public RewardPanelUI {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(float, m_present_time, 3)

    float PresentTime() const { return m_present_time; }
    void SetPresentTime(float seconds) { m_present_time = seconds; }
    void SetRewardInfo(OwnedRewardPtr reward) override;

protected:
    void OnCreate() override;

private:
    void StartHideTimer();
    void StopHideTimer();
    Task HideAfter(Seconds wait);

    TaskHandle m_auto_hide_routine;
};

/// Asks a guest to sign in for a reward.
class RewardAttentionPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonOkPressed;
    Event<> OnButtonClosePressed;
    Event<> OnMissClickPressed;

    Q_INVOKABLE void DoButtonOkPressed() { OnButtonOkPressed.Raise(); }
    Q_INVOKABLE void DoButtonClosePressed() { OnButtonClosePressed.Raise(); }
    Q_INVOKABLE void DoMissClickPressed() { OnMissClickPressed.Raise(); }
};

/// Says that there is no reward.
class RewardEmptyPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonOkPressed;
    Q_INVOKABLE void DoButtonOkPressed() { OnButtonOkPressed.Raise(); }
};

/// The stars of a finished book quest, with a way on and a way to try again. Each opening brings its own two actions.
class BookQuestCompletePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, m_reward_count_label)

    Callback<> OnButtonYesPressed;
    Callback<> OnButtonNoPressed;

    int RewardCount() const { return m_reward_count; }
    /// Shows "x" and the count.
    void SetRewardCount(int count);

    Q_INVOKABLE void DoButtonYesPressed();
    Q_INVOKABLE void DoButtonNoPressed();

private:
    int m_reward_count = 0;
};

} // namespace orbisk
