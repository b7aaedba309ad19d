#pragma once

#include "geo_game/round/game_settings.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <functional>

namespace orbisk {

class CountryClickable;

/// Base of the mode controllers, and the one door through which menus, panels, the globe and a book start, pause and
/// end a game. One game is current at a time; its task belongs to its controller. Main thread only.
///
/// Starting a game while another runs cleans the other up without bringing back its menu. Ending a game stops its
/// task and every value tween, cleans it up and brings back the menu that it came from, unless the player has chosen
/// the main menu meanwhile.
class GameController : public virtual Owner {
public:
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;
    ~GameController() override;

    /// Copies the settings, which stay current after the game, so that a restart repeats it.
    static void StartGame(const GameSettings& settings);
    /// Starts the current settings again.
    static void StartGame();
    static void ResetGame() { StartGame(); }
    /// Null, after logging, for None and for modes that no controller serves.
    static GameController* GetGameController(GameMode gameMode);
    static void SetupGameUi();
    static void EndGame();
    static void Pause(bool paused);
    static void CountryClicked(CountryClickable& clickable);
    static void BackgroundClicked();
    /// Returns to the book that started the game, if one did.
    static void BackToBook();

    static bool GameInProgress() { return CurrentGame() != nullptr; }
    static GameController* CurrentGame();
    static GameSettings& Settings();
    static void SetSettings(const GameSettings& settings) { Settings() = settings; }

    /// The scene sets it: stops every running value tween where it stands.
    static std::function<void()>& StopAllTweens();

protected:
    GameController() = default;

    virtual Task GameRoutine() = 0;
    /// Stops the mode's work and hides its own panels.
    virtual void CleanupGame() = 0;
    /// Brings back the menu that the mode was started from.
    virtual void RestoreUI() = 0;
    virtual void PauseGame(bool paused) = 0;
    virtual void OnClickOnCountry(CountryClickable& clickable) = 0;
    virtual void OnClickOnBackground() {}

    /// Owns the game's task and those that it starts.
    TaskHost& Tasks() { return m_tasks; }

private:
    TaskHost m_tasks;
};

} // namespace orbisk
