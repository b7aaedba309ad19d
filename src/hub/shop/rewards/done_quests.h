#pragma once

#include "profile/player/hub_observer.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <unordered_set>

namespace orbisk {

class Label;
class Sprite;

namespace qel3 {
class TaskInstanceContainer;
}

/// The toast of one completed quest: its name, whose it is, its first reward and how many more follow.
class DoneQuestPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, quest_name)
    AUTHORED_REF(Label, quest_owner_name)
    AUTHORED_REF(Sprite, m_ExpIconSprite)
    AUTHORED_REF(Label, m_ExpLabel)
    AUTHORED_REF(Sprite, m_CoinsIconSprite)
    AUTHORED_REF(Label, m_CoinsLabel)
    AUTHORED_REF(SceneObject, m_Exp_obj)
    AUTHORED_REF(SceneObject, m_Coins_obj)
    AUTHORED_REF(SceneObject, m_Item_obj)
    AUTHORED_REF(SceneObject, m_extraReward_obj)
    AUTHORED_REF(Label, m_extraRewardLabel)
    AUTHORED(float, m_present_time, 5)

    float PresentTime() const { return m_present_time; }
    /// Free for the next quest: its hide has completed.
    bool IsShowComplete() const { return m_is_show_complete; }

    void SetQuestContainer(const qel3::TaskInstanceContainer& quest);
    Q_INVOKABLE void DoClick();

protected:
    void OnCreate() override;

private:
    void StartHideTimer();
    Task HideAfter(Seconds wait);

    TaskHandle m_auto_hide_routine;
    bool m_is_show_complete = true;
};

/// Shows each quest that the pupil completes while the hub runs, once and one at a time; the quests that were done
/// already at sign-in are never shown. The profile feeds it through `HubObserver`. Main thread only.
class DoneQuestManager : public Component, public qel3::IDoneQuestObserver {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char DONE_QUEST_PANEL_NAME[] = "DoneQuestPanel";

    SCENE_INSTANCE(DoneQuestManager)

    bool IsInited() const override { return m_is_inited; }
    void Init() override { m_is_inited = true; }
    /// Forgets the seen quests and the queue, so that the next pupil meets none of this one's.
    void DeInit() override;
    void AddAsOld(const std::string& uuid) override;
    void AddAsNew(const std::string& uuid) override;

    const std::vector<std::string>& Queue() const { return m_new_quests_list; }
    bool IsShowing() const { return m_show_routine.IsRunning(); }

protected:
    void OnCreate() override;
    void Start() override;

private:
    Task ShowLoop();
    bool ShowNextDoneQuest();

    /// A large school's pupil has done thousands, all of them told at the sign-in and again at every reload.
    std::unordered_set<std::string> m_old_quests;
    std::vector<std::string> m_new_quests_list;
    bool m_is_inited = false;
    TaskHandle m_show_routine;
    Ref<DoneQuestPanelUI> m_done_quest_panel_ui;
};

} // namespace orbisk
