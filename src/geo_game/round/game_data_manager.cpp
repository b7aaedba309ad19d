/*
 * Loads the player's progress and answers what that progress unlocks. A load runs as a task, begun
 * by the scene or by a sign-in: the online loader goes first when it can, then both paths read the
 * save, raise the loaded event, wait out the intro and start a game if a book asked for one. The
 * unlocking rules look up percentages in the current save and compare them with fixed thresholds.
 */
#include "geo_game/round/game_data_manager.h"

#include "core/service/auth.h"
#include "core/service/selected_server.h"
#include "geo_game/round/game_debugger.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"
#include "geo_game/service/qel_player_loader.h"
#include "platform/runtime/main_loop.h"

#include <cmath>

namespace orbisk {

// The intro is timed from construction, not from the load, so time spent loading counts towards
// it.
GameDataManager::GameDataManager() : m_sceneStart(MainLoop::Instance().GameTime())
{
    if (const auto auth = Runtime::Find<qel3::IAuth>()) {
        auth->OnLogout.Add(this, &GameDataManager::ResetOnLogout);
        auth->OnLoggedIn.Add(this, &GameDataManager::OnLoggedIn);
        auth->OnSessionRestored.Add(this, &GameDataManager::OnLoggedIn);
    }
}

GameDataManager::~GameDataManager() = default;

void GameDataManager::LoadGameHandler()
{
    const auto auth = Runtime::Find<qel3::IAuth>();
    const auto server = Runtime::Find<qel3::ISelectedServer>();
    const bool online = auth && auth->IsLoggedIn() && server && !server->SelectedServerIdentity().empty();
    m_tasks.Start(online ? OnlineLoad() : OfflineLoad());
}

Task GameDataManager::OnlineLoad()
{
    co_await NextFrame();
    if (QELPlayerLoader* loader = QELPlayerLoader::Instance()) {
        loader->Load();
        // The loader is looked up again on each pass, since it may be gone after a frame's wait;
        // that also ends the loop.
        while (QELPlayerLoader::Instance() && QELPlayerLoader::Instance()->IsLoading() &&
               !QELPlayerLoader::Instance()->IsReady())
            co_await NextFrame();
    }
    // Runs whatever became of the online load, so the event and the end of the intro follow on
    // both paths.
    co_await OfflineLoad();
}

Task GameDataManager::OfflineLoad()
{
    GameSaveManager::LoadGameProgress();
    OnGameProgressLoaded.Raise();
    // If loading took two of the three seconds, one is left to wait. A load after a later sign-in
    // finds the time used up and goes straight on.
    while (MainLoop::Instance().GameTime() - m_sceneStart < IntroDuration && !(WasIntroSkipped && WasIntroSkipped()))
        co_await NextFrame();
    Hide(GamePanels::Instance().IntroPanel);
    if (AppInteractionsHelper::BookContinent() != ContinentType::None)
        AppInteractionsHelper::PlayFromBook();
}

void GameDataManager::ResetOnLogout()
{
    // A fresh save of nobody, not her own emptied: what a guest plays next must not be stored under her name, nor
    // start from her tutorial.
    GameSaveManager::SetSave(nullptr);
}

int GameDataManager::CalculateProgress(int correctAnswersCount, const GameSettings& settings)
{
    if (settings.CountryLimit <= 0)
        return 0;
    // Whole numbers would divide to 0 for any share below one. 7 of 10 gives 70; 1 of 8 gives
    // 12.5, which becomes 12.
    const float share = static_cast<float>(correctAnswersCount) / static_cast<float>(settings.CountryLimit);
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(share * 100.0f));
}

bool GameDataManager::IsTaskComplete(GameMode gameMode, ContinentType continent)
{
    return IsTaskComplete(GameSaveManager::Save().GetProgress(gameMode, continent));
}

bool GameDataManager::IsStarUnlocked(GameMode gameMode, ContinentType continent)
{
    return IsStarUnlocked(GameSaveManager::Save().GetProgress(gameMode, continent));
}

std::optional<std::vector<ContinentType>> GameDataManager::PreviousUnlockedContinents(ContinentType continent)
{
    using enum ContinentType;
    // The chain runs from Europe to Asia, Australia, either America and then Africa, which needs
    // both Americas.
    switch (continent) {
    case Europe:
    case AllWorld:
        return std::vector<ContinentType>{};
    case Asia:
        return std::vector{Europe};
    case Australia:
        return std::vector{Asia};
    case NorthAmerica:
    case SouthAmerica:
        return std::vector{Australia};
    case Africa:
        return std::vector{NorthAmerica, SouthAmerica};
    default:
        return std::nullopt;
    }
}

bool GameDataManager::IsContinentUnlocked(GameMode gameMode, ContinentType continent)
{
    const GameDebugger* debugger = GameDebugger::Instance();
    if (debugger && debugger->ContinentsAlwaysUnlocked())
        return true;
    const auto previous = PreviousUnlockedContinents(continent);
    if (!previous)
        return false;
    // `all_of` is true for an empty list, which is what opens Europe and the whole world from the
    // start.
    return std::ranges::all_of(*previous, [gameMode](ContinentType each) { return IsTaskComplete(gameMode, each); });
}

} // namespace orbisk
