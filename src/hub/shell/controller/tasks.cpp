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

void BannerManager::OnProfileTasksPressed()
{
    HideAllPanels();
    // The report card may have left the list on half of the screen, or beyond its edge.
    StretchContentPanels();
    Panels().banner_top_panel_ui.Show();
    SetTitle("profile_tasks");
    // The menu lists every task: a game's quests, opened from its details, are not the pupil's choice of list any
    // more, and the page offers no way to drop them.
    if (Panels().tasks_view_panel_ui)
        Panels().tasks_view_panel_ui->ClearFilter();
    Panels().tasks_view_panel_ui.Show();
    Panels().main_back_panel_ui.Show();
    OnProfileMissClickPressed();
}

void BannerManager::OnDescriptionGameFilterAllTasks(const GamePtr& game)
{
    DebugLog("BannerManager OnDescriptionGameFilterAllTasks game_info.Name = " + game->Name()[GetLanguage()]);
    Panels().tasks_view_panel_ui.HideIfVisible();
    const auto showTasks = [this, game] {
        RoutineManager::Instance()->StartTask(DescriptionGameFilterAllTaskCoroutine(game));
    };
    PlayerProfile::Instance().OwnRewardsLoad({this, showTasks}, {});
}

Task BannerManager::DescriptionGameFilterAllTaskCoroutine(GamePtr game)
{
    DebugLog("BannerManager DescriptionGameFilterAllTaskCoroutine start, game_info.Name = " +
             game->Name()[GetLanguage()]);
    const std::string techName = game->TechnicalName();
    HideAllPanels();
    Panels().main_back_panel_ui.Show();
    co_await LoadSubjectsTaskCoroutine(techName);
    co_await NextFrame();
    ResetAllContentFilters();
    co_await NextFrame();
    if (Panels().tasks_view_panel_ui)
        Panels().tasks_view_panel_ui->FilterByGameTechName(techName);
    ShowTasks();
    Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
}

void BannerManager::ShowTasks()
{
    StretchContentPanels();
    UpdateReportCardOrientation();
    Panels().tasks_view_panel_ui.Show();
    StopProcessingRoutine();
    SetTitle("profile_tasks");
    m_navigation->StartOpeningPage(ShowTasksCoroutine());
}

Task BannerManager::ShowTasksCoroutine()
{
    co_await NextFrame();
    Panels().banner_top_panel_ui.Show();
    Panels().main_back_panel_ui.Show();
    Panels().tasks_view_panel_ui.Show();
    Panels().games_view_panel_ui.HideIfVisible();
    Panels().report_card_panel_ui.HideAtOnce();
}

Task BannerManager::LoadSubjectsTaskCoroutine(std::string gameTechName)
{
    DebugLog("BannerManager LoadSubjectsTaskCoroutine start, game_tech_name = " + gameTechName);
    co_await LoadPlayerProfileCoroutine(gameTechName);
}

Task BannerManager::LoadPlayerProfileCoroutine(std::string gameTechName)
{
    DebugLogNow("BannerManager LoadPlayerProfileCoroutine start game_tech_name = " + gameTechName + ",");
    co_await NextFrame();
    ShowBusy();
    // As a task of its own, so that nothing it throws keeps the busy panel up.
    const TaskHandle gameTasks = StartTask(LoadTasksForGameCoroutine(gameTechName));
    co_await gameTasks;
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        const Loadable ownTasks = privateData->Tasks();
        LoadIfNeeded(ownTasks);
        co_await WaitWhileLoading(ownTasks);
    }
    Panels().processing_panel_ui.Hide();
}

Task BannerManager::LoadTasksForGameCoroutine(std::string gameTechName)
{
    DebugLogNow("BannerManager LoadTasksForGameCoroutine start tech_name_game = " + gameTechName + ",");
    co_await WaitWhileLoading(Games());
    const GamePtr game = Games()->Item(gameTechName);
    if (!game)
        co_return;
    if (!game->IsReady() && !game->IsLoading()) {
        DebugLogNow("BannerManager LoadTasksForGameCoroutine  game_descriptions.Load,");
        game->Load();
    }
    co_await WaitWhileLoading(game);
    if (game->IsDisposed() || !game->IsReady())
        co_return;

    std::vector<Loadable> payloads;
    for (const auto& task : game->Tasks())
        payloads.push_back(task->Payload());
    for (const Loadable& payload : payloads)
        co_await WaitWhileLoading(payload);
    co_await NextFrame();
}

Task BannerManager::LoadAllTasksCoroutine()
{
    for (const auto& entry : Games()->Containers())
        LoadIfNeeded(entry->Payload());
    co_await NextFrame();
}

Task BannerManager::LoadTaskInfoCoroutine()
{
    co_await NextFrame();
    ShowBusy();
    while (IsStillLoading(Games()))
        co_await Wait(GAMES_POLL_INTERVAL);
    Panels().processing_panel_ui.Hide();
}

Task BannerManager::LoadPlayerProfileForReportCardCoroutine()
{
    ShowBusy();
    co_await NextFrame();
}

} // namespace orbisk
