/*
 * Fills the task page in three linked layers: templates counted by madePreviews, previews owned by
 * tasksFilter, and the grid's cards, tracked in shownCards. Previews are made in time-limited
 * slices, checked against the filter's condition, and bound to a card only when the grid asks for
 * an index of the filtered list. A show, a subject press or a status choice ends in TryFiltering,
 * which filters again, resets the grid and starts the task that makes the remaining previews. Load
 * events come back into this path through tasks that first wait a frame. ClearPanel drops the
 * previews and conditions when the session ends.
 */
#include "hub/content/tasks/tasks_view_panel_ui.h"

#include "core/filters/complex_condition.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/tasks.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shop/lists/recycled_grid.h"
#include "platform/runtime/clock.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"

#include <algorithm>

namespace orbisk {
namespace {

using qel3::ComparisonType;
using qel3::ConditionItemInfo;
using qel3::FilterFlagType;
using qel3::PlayerProfile;

/// A school holds thousands of templates: made and checked in slices of this, a frame or two each, the page keeps
/// drawing while they fill in.
constexpr Seconds MOST_PREVIEWS_AT_ONCE = 3ms;

// Can be null, so each caller tests the result before reading a filter from it.
FilterForOmniSelectorManager* Filters()
{
    return FilterForOmniSelectorManager::Instance();
}

} // namespace

void TasksPreviewFilter::HideAll()
{
    for (const Item& item : m_items)
        item->HideTaskPreview();
}

// Touches only the previews that passed; one that has dropped out stays as it was unless HideAll
// ran before.
void TasksPreviewFilter::ShowFiltered()
{
    for (const Item& item : m_filteredItems)
        item->ShowTaskPreview();
}

// Only the new items are checked, so the cost follows the slice and not the whole list. Indexes
// already handed to the grid keep their meaning: with 40 passed and a slice of 10 of which 3 pass,
// the new ones take 40 to 42. A changed condition needs a full Filter instead, as earlier results
// are not looked at again.
void TasksPreviewFilter::Append(const std::vector<Item>& items)
{
    m_items.insert(m_items.end(), items.begin(), items.end());
    for (const Item& item : items) {
        if (item->Check(m_condition))
            m_filteredItems.push_back(item);
    }
}

// Each item is destroyed while m_items still holds it, and only then are the lists emptied. The
// condition goes too, so a filter used after this would need its conditions added again.
void TasksPreviewFilter::DestroyAll()
{
    for (const Item& item : m_items)
        item->Destroy();
    m_filteredItems.clear();
    m_items.clear();
    m_condition.Clear();
}

const StatusKeys& TasksViewPanelUI::StatusesLocalizationKeys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const StatusKeys keys{
        {TaskStatus::Inactive, "detail_task_status_inactive"},   {TaskStatus::Active, "detail_task_status_active"},
        {TaskStatus::Success, "detail_task_status_success"},     {TaskStatus::Failed, "detail_task_status_failed"},
        {TaskStatus::Undefined, "detail_task_status_undefined"},
    };
    return keys;
}

void TasksViewPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    // The page may be shown, and filled, before it starts.
    onDetailsClicked = {this, [this](QObject* sender, const ClickedArgs&) {
                            // Cards are reused while the list scrolls, so the task is looked up at
                            // the moment of the click and not captured when the handler is
                            // attached.
                            if (const TaskTemplatePreviewLogic* preview = PreviewShownBy(sender))
                                OnTaskDetailPressed.Raise(preview->GetTaskContainer());
                        }};
    // The sender here is the game preview inside a card, not the card itself, hence the search for
    // the card whose AssociatedGame it is. The event is raised only if the task's OwnerLogin is
    // found among the player's games.
    onGameClicked = {this, [this](QObject* sender, const ClickedArgs&) {
                         for (const ShownCard& shown : shownCards) {
                             if (!shown.card || shown.card->AssociatedGame() != sender)
                                 continue;
                             const auto* preview = PreviewShownBy(shown.card.get());
                             const auto games = PlayerProfile::Instance().GeneralData()->GamesData();
                             if (const auto game =
                                     preview ? games->Item(preview->GetTaskContainer()->OwnerLogin()) : nullptr)
                                 OnGameDetailPressed.Raise(game);
                         }
                     }};
    // The two hooks keep shownCards in step with the grid: filling a cell binds a preview to its
    // card, and a change of cells unbinds the cards that are gone from it.
    base_table->FillCell = [this](SceneObject& cell, int index) { FillCard(cell, index); };
    base_table->OnCellsChanged.Add(this, &TasksViewPanelUI::ReleaseHiddenCards);
}

void TasksViewPanelUI::Start()
{
    HUDAnimationPanel::Start();
    // The page also works without a report card; subject events are then simply not followed.
    if (IReportCardChoice* reportCard = IReportCardChoice::Current()) {
        reportCard->OnSubjectPressed.Add(this, &TasksViewPanelUI::DoOnSubjectPressedOntoReportCard);
        reportCard->OnSubjectSelectionReset.Add(this, &TasksViewPanelUI::DoOnSubjectSelectionReset);
    }
    // The picked values live in the filter manager and not in this page, so the labels are read
    // again at each show.
    OnShowStart.Add(this, &TasksViewPanelUI::RefreshLabels);
    // The old pupil's cards go however the session ends.
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLogout.Add(this, &TasksViewPanelUI::ClearPanel);
    auth.OnSessionBroke.Add(this, &TasksViewPanelUI::ClearPanel);
    RefreshLabels();
}

void TasksViewPanelUI::RefreshLabels()
{
    if (FilterForOmniSelectorManager* filters = Filters()) {
        content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
        task_status_main_label->SetText(filters->task_status_filter.GetCurrentText());
    }
}

void TasksViewPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    // Stays on if no filter can be made yet, because TryFiltering then returns before
    // ShowWhatIsThere can turn it off.
    SetLoadingIndicatorOn(true);
    const IReportCardChoice* card = IReportCardChoice::Current();
    // Beside a visible report card the old subject or game condition is dropped, and ShowTasks
    // adds the selected subject again. Otherwise the conditions stay, so a game chosen through
    // FilterByGameTechName before the show still applies.
    if (card && card->IsReportCardPanelVisible()) {
        filter_line->SetActive(true);
        ClearFilter();
        ShowTasks();
    } else {
        filter_line->SetActive(false);
        CreateCardsAndFilter();
    }
}

void TasksViewPanelUI::CreateCardsAndFilter()
{
    TryCreatingFilter();
    TryFiltering();
}

void TasksViewPanelUI::FillCard(SceneObject& cell, int index)
{
    auto* card = cell.FindComponent<AbstractTaskPreview>();
    // The index is a position in Passed(), which can have shrunk or gone since the grid was given
    // its count.
    if (!card || !tasksFilter || index < 0 || index >= tasksFilter->FilteredCount())
        return;
    auto found = std::ranges::find(shownCards, card, [](const ShownCard& shown) { return shown.card.get(); });
    // A card met for the first time gets its click handlers, once; its entry then stays in
    // shownCards, so reuse does not attach them again. A known card first lets go of its last
    // preview. Say preview A moved from card 1 to card 2 and card 1 now takes B: A reports card 2,
    // so it is left alone, as releasing it would detach it from the card it is shown in.
    if (found == shownCards.end()) {
        TaskTemplatePreviewLogic::ApplyInteractionSettings(*card, onDetailsClicked, onGameClicked);
        found = shownCards.insert(shownCards.end(), {.card = card});
    } else if (const auto last = found->preview.lock(); last && last->Preview() == card) {
        // Unless it has moved to another card already.
        static_cast<TaskTemplatePreviewLogic&>(*last).Release();
    }
    const auto& preview = tasksFilter->Passed()[index];
    found->preview = preview;
    // The cast holds because MakeMorePreviews, which supplies the filter's items, creates nothing
    // but TaskTemplatePreviewLogic.
    static_cast<TaskTemplatePreviewLogic&>(*preview).ShowIn(*card);
}

void TasksViewPanelUI::ReleaseHiddenCards()
{
    for (ShownCard& shown : shownCards) {
        if (shown.card && base_table->IndexOf(shown.card->Object()) >= 0)
            continue;
        // The binding is emptied even if the preview has moved to another card, so PreviewShownBy
        // finds nothing for a hidden card. Release is called only if the preview still points at
        // this one.
        const auto preview = std::exchange(shown.preview, {}).lock();
        if (preview && preview->Preview() == shown.card.get())
            static_cast<TaskTemplatePreviewLogic&>(*preview).Release();
    }
}

// The pointer is kept alive by tasksFilter alone, since shownCards holds weak references: use it
// at once and do not keep it over a frame. Null for an unknown card or a preview that is gone.
TaskTemplatePreviewLogic* TasksViewPanelUI::PreviewShownBy(const QObject* card) const
{
    for (const ShownCard& shown : shownCards) {
        if (shown.card.get() == card)
            return static_cast<TaskTemplatePreviewLogic*>(shown.preview.lock().get());
    }
    return nullptr;
}

// Runs before each show and each new condition, so it must bear repetition: subscriptions use
// AddUnique, and an existing filter is left as it is.
void TasksViewPanelUI::TryCreatingFilter()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    if (!general)
        return;
    const auto tasks = general->Tasks();
    // A load that failed after the first cards were made takes up again where it was.
    if (!tasks->IsReady()) {
        tasks->OnMoreComplete.AddUnique(this, &TasksViewPanelUI::DoOnMoreTemplatesComplete);
        if (tasks->IsLoading())
            tasks->OnLoaded.AddUnique(this, &TasksViewPanelUI::DoOnMoreTemplatesComplete);
        else
            tasks->Load({this, &TasksViewPanelUI::DoOnMoreTemplatesComplete}, {});
    }
    // One complete template is enough to begin. A list that is ready but has no templates also
    // gets a filter, because the empty look depends on it: 0 previews made equals a count of 0.
    if (tasksFilter || (!tasks->IsReady() && tasks->CompleteCount() == 0))
        return;
    tasksFilter = std::make_unique<TasksPreviewFilter>();
    // These two conditions last as long as the filter; ClearFilter and ClearStatusFilter remove
    // other flags.
    tasksFilter->Condition().Add({FilterFlagType::Custom3, ComparisonType::NotEqual, true});
    tasksFilter->Condition().Add({FilterFlagType::Custom4, ComparisonType::Equal, true});
    // The status picked lives with the scene's filters, so that a page built again lists what its button says.
    if (FilterForOmniSelectorManager* filters = Filters())
        tasksFilter->Condition().Add(
            {FilterFlagType::Custom5, ComparisonType::Equal, filters->task_status_filter.GetCurrentValue()});
    // The exchange empties the slot, so the waiting condition is applied to this filter only.
    if (preparedCondition)
        tasksFilter->Condition().Add(*std::exchange(preparedCondition, std::nullopt));
    // A new filter holds no previews, so counting starts again from the head of the list. The
    // first slice is made right here, to give the filtering that follows something to show.
    madePreviews = 0;
    MakeMorePreviews();
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        // The cards do not wait for these two lists; DoOnListLoaded has the statuses checked again
        // when one arrives.
        for (const auto& list : {privateData->DoneTasks(), privateData->Tasks()}) {
            if (list->IsReady())
                continue;
            if (list->IsLoading())
                list->OnLoaded.AddUnique(this, &TasksViewPanelUI::DoOnListLoaded);
            else
                list->Load({this, &TasksViewPanelUI::DoOnListLoaded}, {});
        }
    }
}

bool TasksViewPanelUI::MakeMorePreviews()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    if (!general || !tasksFilter)
        return false;
    const auto complete = general->Tasks()->Completed(madePreviews);
    if (complete.empty())
        return false;
    // Each shares the keys.
    static const auto keys = std::make_shared<const StatusKeys>(StatusesLocalizationKeys());
    const Seconds start = Clock::Instance().Elapsed();
    std::vector<std::shared_ptr<AbstractFilterableTaskPreview>> previews;
    for (const auto& task : complete) {
        // All previews share one catalogueGames object, so a single Refresh in TryFiltering
        // reaches each of them.
        auto preview = std::make_shared<TaskTemplatePreviewLogic>(task, catalogueGames);
        preview->ApplyLocalizationSettings(keys);
        previews.push_back(std::move(preview));
        // The time is tested after a preview is added, so every call that has work makes at least
        // one and the background loop advances. At 1 ms each a slice holds three; at 5 ms each it
        // holds one.
        if (Clock::Instance().Elapsed() - start >= MOST_PREVIEWS_AT_ONCE)
            break;
    }
    // Counts what was made, not what was complete: if 100 were waiting and 12 fitted in the slice,
    // the next call goes on after those 12.
    madePreviews += static_cast<int>(previews.size());
    tasksFilter->Append(previews);
    return true;
}

Task TasksViewPanelUI::MakePreviewsBehind()
{
    for (;;) {
        // Waiting comes first, so a frame passes between slices, and the filter has to be tested
        // again after each wait.
        co_await NextFrame();
        if (!tasksFilter)
            co_return;
        const int passed = tasksFilter->FilteredCount();
        const bool isMore = MakeMorePreviews();
        // The cards in view stay as they are, and the pupil's place in the list with them.
        if (tasksFilter->FilteredCount() != passed)
            base_table->Extend(tasksFilter->FilteredCount());
        // Nothing left to make can also mean that more templates are still loading. The task then
        // ends, and the next OnMoreComplete starts another.
        if (!isMore)
            break;
    }
    ShowWhatIsThere();
    if (HasEveryPreview())
        OnQuestsLoadingComplete.Raise();
}

// A task already running asks for complete templates on every turn, so it picks up new arrivals
// without a second one.
void TasksViewPanelUI::StartMakingPreviewsBehind()
{
    if (tasksFilter && Object().IsActiveInHierarchy() && !makingPreviews.IsRunning())
        makingPreviews = StartTask(MakePreviewsBehind());
}

// The list must be ready as well: while it is loading, matching numbers do not prove that nothing
// more will come.
bool TasksViewPanelUI::HasEveryPreview() const
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto tasks = general ? general->Tasks() : nullptr;
    return tasksFilter && tasks && tasks->IsReady() && madePreviews == tasks->Count();
}

void TasksViewPanelUI::ShowWhatIsThere()
{
    const bool isEveryOneThere = HasEveryPreview();
    // The order of the operands matters: tasksFilter can be null here, and is read only after
    // HasEveryPreview has shown that it exists.
    empty_list_obj->SetActive(isEveryOneThere && tasksFilter->FilteredCount() == 0);
    SetLoadingIndicatorOn(!isEveryOneThere);
}

// A hidden page ignores the event, and its next show catches up. If several events come within one
// frame, the pendingShow test folds them into a single filling.
void TasksViewPanelUI::DoOnMoreTemplatesComplete()
{
    if (!Object().IsActiveInHierarchy())
        return;
    if (tasksFilter)
        StartMakingPreviewsBehind();
    else if (!pendingShow.IsRunning())
        pendingShow = StartTask(ShowTasksNextFrame());
}

void TasksViewPanelUI::DoOnListLoaded()
{
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        privateData->Tasks()->OnLoaded.RemoveAll(this);
        privateData->DoneTasks()->OnLoaded.RemoveAll(this);
    }
    // A pupil's list changes the statuses of the cards made so far: they are checked again in the next frame, apart
    // from the frame that read the list. Only a page in view is filled, and a show meanwhile fills it itself.
    if (Object().IsActiveInHierarchy() && !pendingShow.IsRunning())
        pendingShow = StartTask(ShowTasksNextFrame());
}

Task TasksViewPanelUI::ShowTasksNextFrame()
{
    co_await NextFrame();
    ShowTasks();
}

void TasksViewPanelUI::TryFiltering()
{
    // Conditions changed on a hidden page are kept in the filter and take effect at the next show.
    if (!Object().IsActiveInHierarchy() || !tasksFilter)
        return;
    // Once per change, over every preview made so far; the cards then only fill what is in view.
    catalogueGames->Refresh();
    tasksFilter->Filter();
    scroll->ResetPosition();
    base_table->Reset(tasksFilter->FilteredCount());
    ShowWhatIsThere();
    // Raised after each filtering, even while previews are still being made, and again when the
    // background task has made the last one; listeners must bear repeats.
    OnQuestsLoadingComplete.Raise();
    StartMakingPreviewsBehind();
}

// Before the filter exists there is room for one condition, and a later one replaces it.
void TasksViewPanelUI::AddCondition(ConditionItemInfo condition)
{
    if (tasksFilter)
        tasksFilter->Condition().Add(std::move(condition));
    else
        preparedCondition = std::move(condition);
}

// Game and subject conditions replace each other, so both are removed before the new one goes in.
// Creating the filter first matters: a condition that was waiting moves into it and is then
// removed here too.
void TasksViewPanelUI::FilterByGameTechName(const std::string& game_tech_name)
{
    TryCreatingFilter();
    if (tasksFilter) {
        tasksFilter->Condition().Remove(FilterFlagType::Complex1);
        tasksFilter->Condition().Remove(FilterFlagType::Custom2);
    }
    AddCondition({FilterFlagType::Custom2, ComparisonType::Equal, game_tech_name});
    TryFiltering();
}

void TasksViewPanelUI::FilterByStatus(TaskStatus task_status)
{
    TryCreatingFilter();
    // Keeps a single status condition; creating the filter has just added one from the manager's
    // current value.
    if (tasksFilter)
        tasksFilter->Condition().Remove(FilterFlagType::Custom5);
    AddCondition({FilterFlagType::Custom5, ComparisonType::Equal, task_status});
    TryFiltering();
}

// Changes only the conditions; the list on screen follows at the next TryFiltering. The status
// condition is left in place.
void TasksViewPanelUI::ClearFilter()
{
    if (!tasksFilter) {
        preparedCondition.reset();
        return;
    }
    tasksFilter->Condition().Remove(FilterFlagType::Complex1);
    tasksFilter->Condition().Remove(FilterFlagType::Custom2);
}

void TasksViewPanelUI::ClearStatusFilter()
{
    if (tasksFilter)
        tasksFilter->Condition().Remove(FilterFlagType::Custom5);
    else
        preparedCondition.reset();
}

void TasksViewPanelUI::ShowTasks()
{
    const IReportCardChoice* card = IReportCardChoice::Current();
    if (card && card->SelectedSubject()) {
        DoOnSubjectPressedOntoReportCard();
        return;
    }
    CreateCardsAndFilter();
}

void TasksViewPanelUI::DoOnSubjectPressedOntoReportCard()
{
    TryCreatingFilter();
    ClearFilter();
    const IReportCardChoice* card = IReportCardChoice::Current();
    const auto subject = card ? card->SelectedSubject() : nullptr;
    if (subject) {
        // The subject and its direct children travel as one condition: a subject with two children
        // gives three Custom1 entries under a single Complex1 flag, which ClearFilter can remove
        // in one call.
        qel3::ComplexCondition group;
        group.Add({FilterFlagType::Custom1, ComparisonType::Equal, subject->Id()});
        for (const auto& child : subject->Children())
            group.Add({FilterFlagType::Custom1, ComparisonType::Equal, child->Id()});
        AddCondition({FilterFlagType::Complex1, ComparisonType::Complex, std::move(group)});
    }
    TryFiltering();
}

void TasksViewPanelUI::DoOnSubjectSelectionReset()
{
    ClearFilter();
    TryFiltering();
}

void TasksViewPanelUI::ClearPanel()
{
    // The order matters: the task that adds previews stops first, then the grid drops its cells,
    // and only then are the previews destroyed that those cells were showing.
    makingPreviews.Stop();
    madePreviews = 0;
    if (base_table)
        base_table->Reset(0);
    if (tasksFilter)
        tasksFilter->DestroyAll();
    tasksFilter.reset();
    preparedCondition.reset();
}

void TasksViewPanelUI::SetLoadingIndicatorOn(bool isOn)
{
    if (loading_indicator_object)
        loading_indicator_object->SetActive(isOn);
}

void TasksViewPanelUI::DoContentTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, [this](SelectorItem&) { RefreshLabels(); }});
}

void TasksViewPanelUI::DoTaskStatusOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->task_status_filter.CreateOmniSelector(*task_status_main_widget,
                                                       {this, &TasksViewPanelUI::OnTaskStatusItemSelected});
}

// The chosen value is read from the manager and not from the item passed in, so the filter and the
// label come from the same source.
void TasksViewPanelUI::OnTaskStatusItemSelected(SelectorItem&)
{
    if (FilterForOmniSelectorManager* filters = Filters())
        FilterByStatus(filters->task_status_filter.GetCurrentValue());
    RefreshLabels();
}

} // namespace orbisk
