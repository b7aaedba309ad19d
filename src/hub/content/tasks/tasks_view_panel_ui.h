#pragma once

#include "core/filters/condition_item_info.h"
#include "core/filters/default_filter.h"
#include "hub/content/tasks/task_previews.h"
#include "platform/runtime/task.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
}

class RecycledGrid;
class ScrollView;
class SelectorItem;

/// The filter of the task cards, which also shows and hides them.
class TasksPreviewFilter : public qel3::DefaultFilter<AbstractFilterableTaskPreview> {
public:
    void HideAll();
    void ShowFiltered();
    void DestroyAll();
    /// Adds items after the others, and those that pass the condition after those that passed.
    void Append(const std::vector<Item>& items);
    const std::vector<Item>& Items() const { return m_items; }
    /// Those that passed the last filtering, in order.
    const std::vector<Item>& Passed() const { return m_filteredItems; }
};

/// The task list: a card for each task template of the server, but hidden ones and those whose game the pupil's
/// catalogue lacks; filtered by the report card's subject, by one game, and by status. The templates' previews are made
/// once per sign-in, as the templates come with their sub-tasks and rewards, and go at sign-out or when the session
/// breaks: the first cards show as soon as their templates are complete, and the rest join behind them, a few
/// milliseconds' worth each frame while the page is in view, with the loading look kept until every one is there. The
/// cards are only those in view, filled from the previews that passed as the list scrolls. Main thread only.
class TasksViewPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const std::shared_ptr<qel3::TaskContainer>&> OnTaskDetailPressed;
    Event<const std::shared_ptr<qel3::GameDescriptionData>&> OnGameDetailPressed;
    Event<> OnQuestsLoadingComplete;

    static const StatusKeys& StatusesLocalizationKeys();

    using HUDAnimationPanel::Show;
    void Show(float time) override;
    void FilterByGameTechName(const std::string& game_tech_name);
    void FilterByStatus(TaskStatus task_status);
    void ClearFilter();
    void ClearStatusFilter();
    void ShowTasks();
    /// Drops every card; the next show builds them again.
    void ClearPanel();
    TasksPreviewFilter* GetTaskFilter() const { return tasksFilter.get(); }

    Q_INVOKABLE void DoContentTypeOmniSelectorShow();
    Q_INVOKABLE void DoTaskStatusOmniSelectorShow();

    /// Its cells are task cards.
    AUTHORED_REF(RecycledGrid, base_table)
    AUTHORED_REF(ScrollView, scroll)
    AUTHORED_REF(SceneObject, empty_list_obj)
    AUTHORED_REF(SceneObject, loading_indicator_object)
    AUTHORED_REF(SceneObject, filter_line)
    AUTHORED_REF(QQuickItem, content_type_main_widget)
    AUTHORED_REF(Label, content_type_main_label)
    AUTHORED_REF(QQuickItem, task_status_main_widget)
    AUTHORED_REF(Label, task_status_main_label)

private:
    void OnCreate() override;
    void Start() override;
    void TryCreatingFilter();
    void TryFiltering();
    void CreateCardsAndFilter();
    /// Makes the previews of the templates that are complete and have none yet, for a few milliseconds at most, and
    /// filters them; false if there were none to make.
    bool MakeMorePreviews();
    /// Makes the rest of the previews, a slice a frame, while the page is in view.
    Task MakePreviewsBehind();
    void StartMakingPreviewsBehind();
    /// Every template of the server is there, and has its preview.
    bool HasEveryPreview() const;
    /// The loading look, and the empty one once nothing more is to come.
    void ShowWhatIsThere();
    void FillCard(SceneObject& cell, int index);
    /// The previews of cards that left the view let go of them.
    void ReleaseHiddenCards();
    TaskTemplatePreviewLogic* PreviewShownBy(const QObject* card) const;
    void AddCondition(qel3::ConditionItemInfo condition);
    void DoOnSubjectPressedOntoReportCard();
    void DoOnSubjectSelectionReset();
    void DoOnListLoaded();
    void DoOnMoreTemplatesComplete();
    Task ShowTasksNextFrame();
    void OnTaskStatusItemSelected(SelectorItem& item);
    void RefreshLabels();
    void SetLoadingIndicatorOn(bool isOn);

    std::unique_ptr<TasksPreviewFilter> tasksFilter;
    /// Read again before each filtering, for the check that a task's game is in the catalogue.
    std::shared_ptr<CatalogueGames> catalogueGames = std::make_shared<CatalogueGames>();
    std::optional<qel3::ConditionItemInfo> preparedCondition;
    struct ShownCard {
        Ref<AbstractTaskPreview> card;
        std::weak_ptr<AbstractFilterableTaskPreview> preview;
    };
    /// Every card that the grid made, and the preview that it shows.
    std::vector<ShownCard> shownCards;
    Clicked onDetailsClicked;
    Clicked onGameClicked;
    /// The filling that waits for the frame after a list came.
    TaskHandle pendingShow;
    TaskHandle makingPreviews;
    /// How many of the templates, from the head of the list, have their previews.
    int madePreviews = 0;
};

} // namespace orbisk
