#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class RewardAttentionPanelUI;
class RewardEmptyPanelUI;
class RewardFloatPanelUI;
class RewardPanelUI;

namespace qel3 {
class IOwnedRewardsData;
class OwnedRewardData;
} // namespace qel3

/// Presents each new reward of the signed-in pupil once, own rewards first: those that this application granted in the
/// modal panel, whose OK takes them; any other unviewed one in the floating panel, which reports it as it shows.
/// Main thread only.
///
/// It watches from `LoginComplete` to `LogoutComplete`. The hub's sign-in data completing starts the login hook,
/// which waits for the private data and 5 s more; a sign-out ends the watch, the running sequence and the queues.
class Rewarder : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using RewardPtr = std::shared_ptr<qel3::OwnedRewardData>;

    SCENE_INSTANCE(Rewarder)

    void LoginComplete();
    void LogoutComplete();
    void SetOwnerName(std::string name) { m_game_owner_name = std::move(name); }
    void ShowRewardAttention();

    bool IsShowing() const { return m_show_rewards_routine.IsRunning(); }
    const std::vector<RewardPtr>& OwnQueue() const { return m_own_new_reward_list; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUserLoginLoadComplete();
    Task LoginHook();
    void OnUpdateRewardsContainer();
    void StartShowRewardRoutine();
    void StopShowRewardsRoutine();
    static bool IsStartUpMessageOnScreen();
    Task ShowRewards();
    void RewardPanelButtonOkPressed(const RewardPtr& reward);
    void OnRewardAttentionOkPressed();
    void OnRewardAttentionClosePressed();
    /// Each panel is found, and built if need be, when it is first shown, and subscribed to then.
    RewardPanelUI* RewardPanel();
    RewardFloatPanelUI* RewardFloatPanel();
    RewardAttentionPanelUI* RewardAttention();

    std::string m_game_owner_name;
    Ref<RewardPanelUI> m_reward_panel;
    Ref<RewardFloatPanelUI> m_reward_float_panel;
    Ref<RewardAttentionPanelUI> m_reward_attention;
    Ref<RewardEmptyPanelUI> m_reward_empty;
    std::shared_ptr<qel3::IOwnedRewardsData> m_watched;
    std::vector<RewardPtr> m_own_new_reward_list;
    std::vector<RewardPtr> m_own_old_reward_list;
    std::vector<RewardPtr> m_other_new_reward_list;
    std::vector<RewardPtr> m_other_old_reward_list;
    TaskHandle m_show_rewards_routine;
    TaskHandle m_login_hook;
};

} // namespace orbisk
