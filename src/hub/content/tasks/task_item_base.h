#pragma once

#include "core/filters/filterable.h"
#include "core/service/task_flags.h"
#include "platform/runtime/event.h"
#include "scene/objects/component.h"

#include <QColor>
#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
class IconData;
class LocalizedString;
class TaskContainer;
class TaskPayload;
} // namespace qel3

class Label;
class SceneObject;
class Sprite;
class SpriteAtlas;
class Texture;
class Widget;

using qel3::TaskStatus;

/// What a task row shows of one task: texts, its game, its subject and the rewards.
///
/// Texts are shared rather than copied: the subject filter tells a subject by its very name object.
class ITaskPreview {
public:
    using Text = std::shared_ptr<const qel3::LocalizedString>;
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;

    virtual ~ITaskPreview() = default;

    virtual const Text& Name() const = 0;
    virtual void SetName(Text value) = 0;
    virtual const Text& Description() const = 0;
    virtual void SetDescription(Text value) = 0;
    virtual const Text& GameName() const = 0;
    virtual void SetGameName(Text value) = 0;
    virtual const std::string& IconName() const = 0;
    virtual void SetIconName(std::string value) = 0;
    virtual const std::optional<QImage>& GameIconSD() const = 0;
    virtual void SetGameIconSD(std::optional<QImage> value) = 0;
    virtual const Text& SubjectName() const = 0;
    virtual void SetSubjectName(Text value) = 0;
    virtual const std::string& SubjectIconName() const = 0;
    virtual void SetSubjectIconName(std::string value) = 0;
    virtual QColor SubjectIconColor() const = 0;
    virtual void SetSubjectIconColor(QColor value) = 0;
    virtual QColor SubjectLineColor() const = 0;
    virtual void SetSubjectLineColor(QColor value) = 0;
    virtual int RewardSubjectExpTarget() const = 0;
    virtual void SetRewardSubjectExpTarget(int value) = 0;
    virtual int RewardMoneyTarget() const = 0;
    virtual void SetRewardMoneyTarget(int value) = 0;
    virtual const std::vector<std::shared_ptr<ITaskPreview>>& Subtasks() const = 0;
    virtual void SetSubtasks(std::vector<std::shared_ptr<ITaskPreview>> value) = 0;
    virtual const std::vector<std::string>& RewardOtherIconNames() const = 0;
    virtual void SetRewardOtherIconNames(std::vector<std::string> value) = 0;
    virtual const GamePtr& OwnerGameInfo() const = 0;
    virtual std::shared_ptr<qel3::TaskContainer> GetTaskContainer() const = 0;
    virtual const std::string& UUID() const = 0;
    virtual const std::string& TemplateUUID() const = 0;
    /// The status's line in the current language.
    virtual const std::string& StatusString() const = 0;
    virtual TaskStatus Status() const = 0;
    virtual void SetStatus(TaskStatus value) = 0;

    /// Raised when a game icon that was not there yet has arrived.
    Event<> OnGameIconLoadComplete;
};

/// The fields behind `ITaskPreview`. The uuids are "-1" until set.
class TaskPreview : public ITaskPreview, public qel3::IFilterable, public virtual Owner {
public:
    const Text& Name() const override { return m_name; }
    void SetName(Text value) override { m_name = std::move(value); }
    const Text& Description() const override { return m_description; }
    void SetDescription(Text value) override { m_description = std::move(value); }
    const Text& GameName() const override { return m_game_name; }
    void SetGameName(Text value) override { m_game_name = std::move(value); }
    const std::string& IconName() const override { return m_icon_name; }
    void SetIconName(std::string value) override { m_icon_name = std::move(value); }
    const std::optional<QImage>& GameIconSD() const override { return m_game_icon_sd; }
    void SetGameIconSD(std::optional<QImage> value) override { m_game_icon_sd = std::move(value); }
    const Text& SubjectName() const override { return m_subject_name; }
    void SetSubjectName(Text value) override { m_subject_name = std::move(value); }
    const std::string& SubjectIconName() const override { return m_subject_icon_name; }
    void SetSubjectIconName(std::string value) override { m_subject_icon_name = std::move(value); }
    QColor SubjectIconColor() const override { return m_subject_icon_color; }
    void SetSubjectIconColor(QColor value) override { m_subject_icon_color = value; }
    QColor SubjectLineColor() const override { return m_subject_line_color; }
    void SetSubjectLineColor(QColor value) override { m_subject_line_color = value; }
    int RewardSubjectExpTarget() const override { return m_reward_subject_exp_target; }
    void SetRewardSubjectExpTarget(int value) override { m_reward_subject_exp_target = value; }
    int RewardMoneyTarget() const override { return m_reward_money_target; }
    void SetRewardMoneyTarget(int value) override { m_reward_money_target = value; }
    const std::vector<std::shared_ptr<ITaskPreview>>& Subtasks() const override { return m_subtasks; }
    void SetSubtasks(std::vector<std::shared_ptr<ITaskPreview>> value) override { m_subtasks = std::move(value); }
    const std::vector<std::string>& RewardOtherIconNames() const override { return m_reward_other_icon_names; }
    void SetRewardOtherIconNames(std::vector<std::string> value) override
    {
        m_reward_other_icon_names = std::move(value);
    }
    const GamePtr& OwnerGameInfo() const override { return m_owner_game_info; }
    void SetOwnerGameInfo(GamePtr value) { m_owner_game_info = std::move(value); }
    std::shared_ptr<qel3::TaskContainer> GetTaskContainer() const override { return nullptr; }
    const std::string& UUID() const override { return m_uuid; }
    void SetUUID(std::string value) { m_uuid = std::move(value); }
    const std::string& TemplateUUID() const override { return m_template_uuid; }
    void SetTemplateUUID(std::string value) { m_template_uuid = std::move(value); }
    const std::string& StatusString() const override;
    TaskStatus Status() const override { return m_status; }
    void SetStatus(TaskStatus value) override { m_status = value; }

    /// The text key of a status.
    static const std::string& StatusKey(TaskStatus status);

protected:
    std::vector<std::string> m_reward_other_icon_names;
    std::vector<std::shared_ptr<ITaskPreview>> m_subtasks;

private:
    Text m_name, m_description, m_game_name;
    std::string m_icon_name;
    std::optional<QImage> m_game_icon_sd;
    QColor m_subject_icon_color, m_subject_line_color;
    Text m_subject_name;
    mutable std::string m_status_string;
    TaskStatus m_status = TaskStatus::Undefined;
    std::string m_subject_icon_name;
    int m_reward_subject_exp_target = 0;
    int m_reward_money_target = 0;
    GamePtr m_owner_game_info;
    std::string m_uuid = "-1";
    std::string m_template_uuid = "-1";
};

/// A task row's view model made from a task template: inactive, with the template's game, subject and rewards.
///
/// Checks: Custom1 a study subject (Contains), Custom2 a game (Contains); any other flag is the template
/// container's own check of the whole condition.
class TemplateTaskPreview : public TaskPreview {
public:
    static std::shared_ptr<TemplateTaskPreview> Make(std::shared_ptr<qel3::TaskContainer> container);
    /// A sub-task: texts and icon only.
    static std::shared_ptr<TemplateTaskPreview> Make(const std::shared_ptr<qel3::TaskPayload>& payload);

    std::shared_ptr<qel3::TaskContainer> GetTaskContainer() const override { return m_new_task_container; }

    /// Takes the subject, its colours and the money from the rewards; the others by their icons.
    void UpdateWithRewards();

    bool Check(const qel3::ComplexCondition& condition) const override;
    bool CheckCustom(int number, const qel3::ConditionItemInfo& item) const override;

private:
    TemplateTaskPreview() = default;
    void TakeGameIcon(const qel3::IconData& icon);
    void OnGameIconLoaded(qel3::IconData& icon);

    std::shared_ptr<qel3::TaskContainer> m_new_task_container;
    GamePtr temp_game_info;
};

/// Equal when both uuids are, whatever else differs. The hash is one for all, so that only `Equals` tells them apart.
struct TaskPreviewComparer {
    bool Equals(const ITaskPreview& x, const ITaskPreview& y) const;
    std::size_t GetHashCode(const ITaskPreview& preview) const;
};

/// A row of a task list that shows one task's view model: name, short description, status, game, and the subject
/// and other rewards, whose places depend on which of them the task gives.
class TaskItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<TaskItemBase&> OnTaskDetailPressed;
    Event<const std::shared_ptr<qel3::GameDescriptionData>&> OnGameDetailPressed;

    const std::shared_ptr<ITaskPreview>& TaskPreviewInfo() const { return m_task_preview_info; }
    void SetTaskPreviewInfo(std::shared_ptr<ITaskPreview> preview);
    void TaskPreviewInfoUpdate();
    void ChangeStatus(TaskStatus new_status);
    void ChangeWidth(float new_width);
    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas) { task_atlas = std::move(atlas); }

    /// Colour of a status's text.
    static QColor StatusColor(TaskStatus status);

    Q_INVOKABLE void DoTaskDetailPressed() { OnTaskDetailPressed.Raise(*this); }
    Q_INVOKABLE void DoGameDetailPressed();

    AUTHORED_REF(Texture, m_game_IconTexture)
    AUTHORED_REF(Widget, m_widget_sprite)
    AUTHORED_REF(Label, m_task_NameLabel)
    AUTHORED_REF(Label, m_task_ShortDescriptionLabel)
    AUTHORED_REF(Label, m_task_StatusLabel)
    AUTHORED_REF(Label, m_task_GameNameLabel)
    AUTHORED_REF(Label, m_task_SubjectLabel)
    AUTHORED_REF(Label, m_task_exp_Label)
    AUTHORED_REF(Widget, m_task_subject_line)
    AUTHORED_REF(QQuickItem, m_task_exp_left_parent_obj)
    AUTHORED_REF(QQuickItem, m_task_exp_middle_parent_obj)
    AUTHORED_REF(QQuickItem, m_task_award_right_parent_obj)
    AUTHORED_REF(QQuickItem, m_task_award_middle_parent_obj)
    AUTHORED_REF(SceneObject, m_task_award_obj)
    AUTHORED_REF(Sprite, m_task_subject_icon_Sprite)

private:
    void OnGameIconTextureLoadComplete();
    void Place(SceneObject& object, QQuickItem& parent);

    std::shared_ptr<const SpriteAtlas> task_atlas;
    std::shared_ptr<ITaskPreview> m_task_preview_info;
};

} // namespace orbisk
