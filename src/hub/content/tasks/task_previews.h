#pragma once

#include "core/filters/filterable.h"
#include "core/service/task_flags.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"
#include "ui/cards/clicked_wrapper.h"

#include <QColor>

#include <map>
#include <memory>
#include <unordered_map>

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
class RewardPayload;
class TaskContainer;
class TaskInstanceContainer;
} // namespace qel3

class AbstractGamePreview;
class Label;
class SceneObject;
class Sprite;
struct SpriteInfo;

using qel3::TaskStatus;
using StatusKeys = std::map<TaskStatus, std::string>;

/// The one reward that a card shows, by priority experience, money, item, and "+N" for the others.
/// Its values are set between `Reset` and `Apply`; a setter after `Apply` throws.
class AbstractRewardsPreview : public Component {
    Q_OBJECT

public:
    virtual void SetGivesExperience(bool gives) = 0;
    virtual void SetGivesMoney(bool gives) = 0;
    virtual void SetGivesItem(bool gives) = 0;
    virtual void SetExperienceCategoryIcon(const SpriteInfo& icon) = 0;
    virtual void SetMoneyIcon(const SpriteInfo& icon) = 0;
    virtual void SetExperienceValue(int value) = 0;
    virtual void SetMoneyValue(int value) = 0;
    virtual void SetColor(const QColor& color) = 0;
    virtual void Reset() = 0;
    virtual void Apply() = 0;
};

/// A task card as its preview object drives it.
class AbstractTaskPreview : public Component {
    Q_OBJECT

public:
    virtual void AddOnDetailsClicked(const Clicked& handler) = 0;
    virtual void RemoveOnDetailsClicked(const Clicked& handler) = 0;
    virtual AbstractGamePreview* AssociatedGame() const = 0;
    virtual AbstractRewardsPreview* AssociatedReward() const = 0;
    virtual void SetStatus(const std::string& text, TaskStatus status) = 0;
    virtual void SetShortDescription(const std::string& text) = 0;
    virtual void SetName(const std::string& text) = 0;
};

class TaskPreviewContentUpdater;

/// The pupil's catalogue by technical name, read once per filtering, so that each template's check is a lookup and
/// not a walk through the catalogue.
class CatalogueGames {
public:
    /// Reads the catalogue as it is now; without one, nothing is found.
    void Refresh();
    std::shared_ptr<qel3::GameDescriptionData> Find(const std::string& technicalName) const;

private:
    std::unordered_map<std::string, std::shared_ptr<qel3::GameDescriptionData>> m_byName;
};

/// The filter checks of one task card, and the card itself, which it makes, shows and hides.
///
/// Checks: Custom1 a study subject (inside a Complex1 group of alternatives), Custom2 a game's technical name,
/// Custom3 hidden (written NotEqual), Custom4 the game in the pupil's catalogue, Custom5 a status. Any other flag or
/// comparison throws NotImplementedError. Main thread only.
class AbstractFilterableTaskPreview : public qel3::IFilterable, public virtual Owner {
public:
    bool Check(const qel3::ComplexCondition& condition) const override;
    bool CheckCustom(int number, const qel3::ConditionItemInfo& item) const override;
    bool CheckComplex(int number, const qel3::ComplexCondition& group) const override;

    virtual AbstractTaskPreview* Preview() const = 0;
    virtual bool CheckStudySubject(int studySubjectID) const = 0;
    virtual bool CheckGameTechName(const std::string& gameTechnicalName) const = 0;
    virtual bool CheckTaskIsHidden() const = 0;
    virtual bool IsAssociatedGameReleased() const = 0;
    virtual bool CheckTaskStatus(TaskStatus task_status) const = 0;
    virtual void HideTaskPreview() = 0;
    virtual void ShowTaskPreview() = 0;
    virtual void Destroy() = 0;
};

/// A template that the pupil may have an instance of. The instance is looked up whenever it is needed, so that a
/// card and its status check follow the pupil's lists as they reload.
///
/// The cards belong to the list, which shows a template in whichever card is free while it is in view: `ShowIn` fills
/// the card and follows the pupil's lists for it until `Release` or the next `ShowIn`.
class TaskTemplatePreviewLogic : public AbstractFilterableTaskPreview {
public:
    /// Until it is shown in a card, the object only answers checks. With `games`, the catalogue check looks there,
    /// and the owner refreshes it before it filters.
    explicit TaskTemplatePreviewLogic(std::shared_ptr<qel3::TaskContainer> taskTemplate,
                                      std::shared_ptr<const CatalogueGames> games = nullptr);
    ~TaskTemplatePreviewLogic() override;

    /// The card shows this template from now on.
    void ShowIn(AbstractTaskPreview& card);
    /// The card, if any, goes back to the list; it keeps what it showed until it is filled again.
    void Release();

    const std::shared_ptr<qel3::TaskContainer>& GetTaskContainer() const { return taskTemplate; }
    /// The card that shows the template, or null while it is not in view.
    AbstractTaskPreview* Preview() const override;
    /// The keys are shared by every template of a list.
    void ApplyLocalizationSettings(std::shared_ptr<const StatusKeys> statusLocalizationKeys);
    /// Wires a card's presses once, when the list makes it.
    static void ApplyInteractionSettings(AbstractTaskPreview& card, const Clicked& doOnClickedDetails,
                                         const Clicked& doOnClickedIcon);

    bool CheckStudySubject(int studySubjectID) const override;
    bool CheckGameTechName(const std::string& gameTechnicalName) const override;
    bool CheckTaskIsHidden() const override;
    bool IsAssociatedGameReleased() const override;
    bool CheckTaskStatus(TaskStatus task_status) const override;
    /// Gives the card back, as `Release` does.
    void HideTaskPreview() override;
    void ShowTaskPreview() override;
    void Destroy() override;

    /// The pupil's instance: the newer of the copies in the assigned and the done tasks, the assigned on a tie; or
    /// null.
    static std::shared_ptr<qel3::TaskInstanceContainer> TryFindingInstence(const qel3::TaskContainer& taskTemplate);

private:
    std::shared_ptr<qel3::TaskContainer> taskTemplate;
    std::shared_ptr<const CatalogueGames> games;
    Ref<AbstractTaskPreview> previewComponent;
    std::shared_ptr<const StatusKeys> statusLocalizationKeys = std::make_shared<const StatusKeys>();
    std::unique_ptr<TaskPreviewContentUpdater> previewContentUpdater;
};

/// Fills a card once from its task, then follows the pupil's task lists for the status and the language for texts.
/// Its subscriptions end with it, and its card may go first. A picture that comes after it has ended is dropped, so
/// that a card filled again for another task never shows this one's.
class TaskPreviewContentUpdater : public virtual Owner {
public:
    TaskPreviewContentUpdater(std::shared_ptr<qel3::TaskContainer> taskTemplate, AbstractTaskPreview& preview,
                              StatusKeys statusLocalizationKeys);

    void FillPreview();
    void FillInformationAboutAssociatedGame();
    void FillInformationAboutAssociatedRewards();
    void FillStaticInformationAboutTask();
    void FillDynamicInformationAboutTask();

    /// "+N" for a gain, the bare number otherwise.
    static std::string ConvertNumericValueToString(int value);
    /// Null for a reward that names no subject or an unknown one.
    static std::optional<int> GetSubjectID(const qel3::RewardPayload& reward);

private:
    std::shared_ptr<qel3::TaskContainer> taskTemplate;
    Ref<AbstractTaskPreview> previewComponent;
    StatusKeys statusLocalizationKeys;
};

} // namespace orbisk
