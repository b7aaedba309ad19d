#pragma once

#include "core/service/task_flags.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
class TaskContainer;
class TaskInstanceContainer;
} // namespace qel3

class Grid;
class Label;
class ScrollView;
class Sprite;
class Texture;
class Widget;

/// One sub-task: its description and a mark once it is done.
class SubTaskItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetDescription(const std::string& text);
    void SetStatus(qel3::TaskStatus status);

    AUTHORED_REF(SceneObject, m_subtask_IconCompleteSprite)
    AUTHORED_REF(Label, m_subtask_DescriptionLabel)
};

/// The details of one task template as the pupil sees it: its game, texts, status, subject, rewards and sub-tasks.
/// While somebody is signed in it follows the pupil's task lists and sub-task changes. Main thread only.
class DetailTaskInfoPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const std::shared_ptr<qel3::GameDescriptionData>&> OnGameDetailPressed;

    void StartInit();
    void SetDescriptionTaskPreviewInfo(std::shared_ptr<qel3::TaskContainer> task);
    void SetScrollViewToStart();
    /// The status of the pupil's instance of a template: of the assigned tasks, else of the done ones, else Inactive.
    static qel3::TaskStatus GetStatus(const qel3::TaskContainer& task);
    static QColor StatusColor(qel3::TaskStatus status);

    Q_INVOKABLE void DoGameDetailPressed();

    AUTHORED_REF(Texture, m_gameIconTexture)
    AUTHORED_REF(Label, m_gameNameTaskLabel)
    AUTHORED_REF(Label, m_taskNameLabel)
    AUTHORED_REF(Label, m_taskDescriptionLabel)
    AUTHORED_REF(Label, m_taskStatusLabel)
    AUTHORED_REF(Widget, m_taskStatusBadge)
    AUTHORED_REF(Label, m_taskSubjectLabel)
    AUTHORED_REF(Widget, m_discipline_line_sprite)
    AUTHORED_REF(SceneObject, m_Exp_obj)
    AUTHORED_REF(Sprite, m_ExpIconSprite)
    AUTHORED_REF(Label, m_ExpLabel)
    AUTHORED_REF(SceneObject, m_Coins_obj)
    AUTHORED_REF(Sprite, m_CoinsIconSprite)
    AUTHORED_REF(Label, m_CoinsLabel)
    AUTHORED_REF(SceneObject, m_TemplateReward_sprite)
    AUTHORED_REF(SceneObject, m_progress_container_widget)
    AUTHORED_REF(Grid, subtask_table)
    AUTHORED_REF(ScrollView, m_scroll_view)
    AUTHORED_TEMPLATE(template_subtask)

private:
    void Subscribe();
    static Task WaitPrivateDataRoutine(Ref<DetailTaskInfoPanelUI> page);
    void Unsubscribe();
    void TaskInfoUIUpdate();
    void ShowStatus(qel3::TaskStatus status);
    void UpdateStatus();
    void UpdateSubtasks();

    std::shared_ptr<qel3::TaskContainer> task;
    std::vector<Ref<SubTaskItemBase>> subtask_list;
};

} // namespace orbisk
