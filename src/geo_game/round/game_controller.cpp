/*
 * Routes each start, end, pause and click of a game to the one mode controller that is current.
 * That controller, the settings, the handle of the running task and the tween stopper sit in one
 * runtime-wide state, on which the static methods work. A start tears down the previous game,
 * picks a controller by the settings' mode and launches its routine; an end stops the routine
 * first, then has the controller clean up and restore its menu. Pauses and clicks that arrive with
 * no current game are dropped.
 */
#include "geo_game/round/game_controller.h"

#include "connection/session/session_data.h"
#include "data/catalogue/apps/book_interactions_helper.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/training_game_controller.h"
#include "geo_game/service/app_interactions_helper.h"
#include "platform/log.h"

namespace orbisk {
namespace {

struct FlowState {
    GameController* currentGame = nullptr;
    // Playable before any menu has set them: ten countries of the whole world, ten seconds each.
    GameSettings settings{
        .GameMode = GameMode::Country, .Continent = ContinentType::AllWorld, .CountryLimit = 10, .TimeLimit = 10};
    TaskHandle gameRoutine;
    std::function<void()> stopAllTweens;
};

FlowState& State()
{
    return Runtime::Get<FlowState>();
}

void HideSelections()
{
    GamePanels& panels = GamePanels::Instance();
    Hide(panels.GameContinentSelectPanel);
    Hide(panels.ContinentSelectPanel);
    Hide(panels.GameModeSelectPanel);
}

} // namespace

GameController::~GameController()
{
    // The state may be asked for only while the runtime is open, so that test comes first.
    // Clearing the entry keeps later clicks from reaching a destroyed controller; another
    // controller's entry is left alone.
    if (Runtime::IsOpen() && State().currentGame == this)
        State().currentGame = nullptr;
}

GameController* GameController::CurrentGame()
{
    return State().currentGame;
}

GameSettings& GameController::Settings()
{
    return State().settings;
}

std::function<void()>& GameController::StopAllTweens()
{
    return State().stopAllTweens;
}

GameController* GameController::GetGameController(GameMode gameMode)
{
    switch (gameMode) {
    case GameMode::None:
        LogError("Game mode is empty");
        return nullptr;
    case GameMode::Training:
        return TrainingGameController::Instance();
    case GameMode::Exploration:
        return ExplorationGameController::Instance();
    // The three quizzes share one controller, which reads the mode from the settings when it saves
    // the progress.
    case GameMode::Country:
    case GameMode::Capital:
    case GameMode::Flag:
        return GenericGameController::Instance();
    }
    LogError("Game mode is not implemented");
    return nullptr;
}

void GameController::StartGame(const GameSettings& settings)
{
    FlowState& state = State();
    GameSettings previousSettings = std::exchange(state.settings, settings);
    if (GlobeController* globe = GlobeController::Instance()) {
        globe->CurrentInputController->SetControllerEnabledState(true, true);
        globe->CurrentGlobeLimit = settings.GlobeLimit;
    }
    // The entry is emptied before the cleanup, so it stays null if the cleanup throws or a check
    // below refuses the new settings.
    if (GameController* previous = std::exchange(state.currentGame, nullptr)) {
        state.gameRoutine.Stop();
        // The game that goes cleans up in its own mode: its panels read the settings that it was started with.
        std::swap(state.settings, previousSettings);
        try {
            previous->CleanupGame();
        } catch (...) {
            std::swap(state.settings, previousSettings);
            throw;
        }
        std::swap(state.settings, previousSettings);
    }
    // By now the old game is gone and the new settings are stored, so a refusal here or for an
    // unserved mode leaves no game running.
    if (settings.Continent == ContinentType::None) {
        LogError("Continent is empty");
        return;
    }
    GameController* game = GetGameController(settings.GameMode);
    if (!game)
        return;
    // The routine may run up to its first wait inside `Start`, so the current game and the panels
    // have to be in place before it.
    state.currentGame = game;
    SetupGameUi();
    state.gameRoutine = game->m_tasks.Start(game->GameRoutine());
}

void GameController::StartGame()
{
    // A copy, because the other overload swaps the stored settings during the cleanup, and a
    // reference to them would change under it.
    const GameSettings settings = Settings();
    StartGame(settings);
}

void GameController::SetupGameUi()
{
    GamePanels& panels = GamePanels::Instance();
    Hide(panels.EscapeMenuPanel);
    Hide(panels.MainMenuPanel);
    Show(panels.EscapeMenuButtonPanel);
}

void GameController::EndGame()
{
    FlowState& state = State();
    GamePanels& panels = GamePanels::Instance();
    if (GlobeController* globe = GlobeController::Instance()) {
        globe->CurrentGlobeLimit = GlobeStateLimit::Default;
        // A finished quiz holds the globe still; the menus let it turn again.
        globe->CurrentInputController->SetControllerEnabledState(true, true);
    }
    // Needs the current game, so it precedes the clearing below; a quiz that ended while paused
    // would otherwise leave the time scale at zero.
    Pause(false);
    Hide(panels.EscapeMenuButtonPanel);
    Hide(panels.EscapeMenuPanel);
    GameController* game = state.currentGame;
    if (!game)
        return;
    // The escape menu shows the main menu before it ends the game; then no selection may come up over it.
    const bool toMainMenu = panels.MainMenuPanel && panels.MainMenuPanel->IsVisible();
    state.gameRoutine.Stop();
    if (state.stopAllTweens)
        state.stopAllTweens();
    state.currentGame = nullptr;
    game->CleanupGame();
    game->RestoreUI();
    Hide(panels.MapPanel);
    Hide(panels.EndGameButtonPanel);
    // Comes last, because `RestoreUI` of the quiz controller shows the continent selection again.
    if (toMainMenu)
        HideSelections();
}

void GameController::Pause(bool paused)
{
    if (GameController* game = CurrentGame())
        game->PauseGame(paused);
}

void GameController::CountryClicked(CountryClickable& clickable)
{
    if (GameController* game = CurrentGame())
        game->OnClickOnCountry(clickable);
}

void GameController::BackgroundClicked()
{
    if (GameController* game = CurrentGame())
        game->OnClickOnBackground();
}

void GameController::BackToBook()
{
    qel3::BookInteractionsHelper::GetBackToBook(qel3::BookInteractionsHelper::GetSessionData(),
                                                AppInteractionsHelper::GetStarsForBook(), 1);
}

} // namespace orbisk
