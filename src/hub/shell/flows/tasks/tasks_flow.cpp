#include "hub/shell/flows/tasks/tasks_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "data/catalogue/games/games.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/routine_manager.h"

namespace orbisk {
namespace {

using qel3::PlayerProfile;
using Loadable = std::shared_ptr<qel3::IDownloadable<>>;

constexpr Seconds GAMES_POLL_INTERVAL{0.25};

std::shared_ptr<qel3::IGames> Games()
{
    return PlayerProfile::Instance().GeneralData()->GamesData();
}

/// A sign-out or a newer version may dispose an item while a task waits for it.
bool IsStillLoading(const Loadable& item)
{
    return !item->IsDisposed() && item->IsLoading();
}

void LoadIfNeeded(const Loadable& item)
{
    if (!item->IsReady() && !item->IsLoading())
        item->Load();
}

/// Nothing can abort the busy panel over these waits, so they end with the load, whatever its outcome.
Task WaitWhileLoading(Loadable item)
{
    while (IsStillLoading(item))
        co_await NextFrame();
}

} // namespace

TasksFlow::TasksFlow(BannerManager& hub) : m_hub(hub) {}

TasksFlow::~TasksFlow() = default;

void TasksFlow::Wire()
{
    m_hub.Panels().profile_panel_ui.WhenBuilt(
        this, [this](ProfilePanelUI& menu) { menu.OnCharacterPressed.Add(this, &TasksFlow::OnProfileTasksPressed); });
}

void TasksFlow::OnProfileTasksPressed()
{
    m_hub.HideAllPanels();
    // The report card may have left the list on half of the screen, or beyond its edge.
    m_hub.Navigation().StretchContentPanels();
    m_hub.Panels().banner_top_panel_ui.Show();
    m_hub.Navigation().SetTitle("profile_tasks");
    // The menu lists every task: a game's quests, opened from its details, are not the pupil's choice of list any
    // more, and the page offers no way to drop them.
    if (m_hub.Panels().tasks_view_panel_ui)
        m_hub.Panels().tasks_view_panel_ui->ClearFilter();
    m_hub.Panels().tasks_view_panel_ui.Show();
    m_hub.Panels().main_back_panel_ui.Show();
    m_hub.OnProfileMissClickPressed();
}

void TasksFlow::OnDescriptionGameFilterAllTasks(const GamePtr& game)
{
    m_hub.DebugLog("BannerManager OnDescriptionGameFilterAllTasks game_info.Name = " +
                   game->Name()[m_hub.GetLanguage()]);
    m_hub.Panels().tasks_view_panel_ui.HideIfVisible();
    m_tempGame = game;
    PlayerProfile::Instance().OwnRewardsLoad({this, &TasksFlow::OwnRewardsLoadedSeccess},
                                             {this, &TasksFlow::OwnRewardsLoadedFailed});
}

void TasksFlow::OwnRewardsLoadedSeccess()
{
    GamePtr game = std::move(m_tempGame);
    m_tempGame.reset();
    if (game)
        RoutineManager::Instance()->StartTask(DescriptionGameFilterAllTaskCoroutine(std::move(game)));
}

void TasksFlow::OwnRewardsLoadedFailed()
{
    m_tempGame.reset();
}

Task TasksFlow::DescriptionGameFilterAllTaskCoroutine(GamePtr game)
{
    m_hub.DebugLog("BannerManager DescriptionGameFilterAllTaskCoroutine start, game_info.Name = " +
                   game->Name()[m_hub.GetLanguage()]);
    const std::string techName = game->TechnicalName();
    m_hub.HideAllPanels();
    m_hub.Panels().main_back_panel_ui.Show();
    co_await LoadSubjectsTaskCoroutine(techName);
    co_await NextFrame();
    m_hub.ResetAllContentFilters();
    co_await NextFrame();
    if (m_hub.Panels().tasks_view_panel_ui)
        m_hub.Panels().tasks_view_panel_ui->FilterByGameTechName(techName);
    ShowTasks();
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
}

void TasksFlow::ShowTasks()
{
    m_hub.UpdateReportCardOrientation();
    m_hub.Panels().tasks_view_panel_ui.Show();
    m_hub.Navigation().StopProcessingRoutine();
    m_hub.Navigation().SetTitle("profile_tasks");
    m_hub.Navigation().StartOpeningPage(ShowTasksCoroutine());
}

Task TasksFlow::ShowTasksCoroutine()
{
    co_await NextFrame();
    CompleteShowTasks();
}

void TasksFlow::CompleteShowTasks()
{
    m_hub.Panels().banner_top_panel_ui.Show();
    m_hub.Panels().main_back_panel_ui.Show();
    m_hub.Panels().tasks_view_panel_ui.Show();
    m_hub.Panels().games_view_panel_ui.HideIfVisible();
    // Here rather than when the opening starts: an orientation change meanwhile, with the report card still up, has
    // anchored the pages to the card again.
    m_hub.Navigation().StretchContentPanels();
    m_hub.Panels().report_card_panel_ui.HideAtOnce();
}

Task TasksFlow::LoadSubjectsTaskCoroutine(std::string gameTechName)
{
    m_hub.DebugLog("BannerManager LoadSubjectsTaskCoroutine start, game_tech_name = " + gameTechName);
    co_await LoadPlayerProfileCoroutine(gameTechName);
}

Task TasksFlow::LoadPlayerProfileCoroutine(std::string gameTechName)
{
    m_hub.DebugLogNow("BannerManager LoadPlayerProfileCoroutine start game_tech_name = " + gameTechName + ",");
    co_await NextFrame();
    m_hub.ShowBusy();
    // As a task of its own, so that nothing it throws keeps the busy panel up.
    const TaskHandle gameTasks = m_hub.StartTask(LoadTasksForGameCoroutine(gameTechName));
    co_await gameTasks;
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        const Loadable ownTasks = privateData->Tasks();
        LoadIfNeeded(ownTasks);
        co_await WaitWhileLoading(ownTasks);
    }
    m_hub.Panels().processing_panel_ui.Hide();
}

Task TasksFlow::LoadTasksForGameCoroutine(std::string gameTechName)
{
    m_hub.DebugLogNow("BannerManager LoadTasksForGameCoroutine start tech_name_game = " + gameTechName + ",");
    co_await WaitWhileLoading(Games());
    m_isTaskLoadFailed = false;
    const GamePtr game = Games()->Item(gameTechName);
    if (!game)
        co_return;
    if (!game->IsReady() && !game->IsLoading()) {
        m_hub.DebugLogNow("BannerManager LoadTasksForGameCoroutine  game_descriptions.Load,");
        game->Load({this, &TasksFlow::DoTaskLoaded}, {this, &TasksFlow::DoTaskLoadingFailed});
    }
    // The failure of the load started here ends the wait at once, even where a listener of the entry has started
    // another load of it.
    while (IsStillLoading(game) && !m_isTaskLoadFailed)
        co_await NextFrame();
    if (m_isTaskLoadFailed || game->IsDisposed() || !game->IsReady())
        co_return;

    std::vector<Loadable> payloads;
    for (const auto& task : game->Tasks())
        payloads.push_back(task->Payload());
    for (const Loadable& payload : payloads)
        co_await WaitWhileLoading(payload);
    co_await NextFrame();
}

void TasksFlow::DoTaskLoaded(qel3::GameDescriptionData&) {}

void TasksFlow::DoTaskLoadingFailed(qel3::GameDescriptionData&)
{
    m_isTaskLoadFailed = true;
}

Task TasksFlow::LoadAllTasksCoroutine()
{
    for (const auto& entry : Games()->Containers())
        LoadIfNeeded(entry->Payload());
    co_await NextFrame();
}

Task TasksFlow::LoadTaskInfoCoroutine()
{
    co_await NextFrame();
    m_hub.ShowBusy();
    while (IsStillLoading(Games()))
        co_await Wait(GAMES_POLL_INTERVAL);
    m_hub.Panels().processing_panel_ui.Hide();
}

Task TasksFlow::LoadPlayerProfileForReportCardCoroutine()
{
    m_hub.ShowBusy();
    co_await NextFrame();
}

void TasksFlow::DoOnDoneTasksLoaded()
{
    m_hub.DebugLogNow("DoOnDoneTasksLoaded  complete");
}

void TasksFlow::DoOnDoneTasksLoadingFailed()
{
    m_hub.DebugLogNow("DoOnDoneTasksLoaded  failed");
}

} // namespace orbisk
