#pragma once

#include "geo_game/round/game_settings.h"
#include "platform/runtime/event.h"

#include <memory>
#include <vector>

namespace orbisk {

class CountryClickable;

/// What the menus and the panels of the game ask of its rounds and of the player's progress. The rounds provide one:
/// `Runtime::Provide<IGameFlow>(…)`; until they do, `OfflineGameFlow` stands in. Main thread only.
class IGameFlow {
public:
    static constexpr int TaskCompleteThreshold = 60;
    static constexpr int StarUnlockThreshold = 80;

    virtual ~IGameFlow() = default;

    /// The game keeps `settings`, which belong to the button that started it.
    virtual void StartGame(std::shared_ptr<GameSettings> settings) = 0;
    virtual void EndGame() = 0;
    /// Does nothing while no game runs.
    virtual void Pause(bool paused) = 0;
    virtual bool GameInProgress() const = 0;
    /// The settings of the running or the last game.
    virtual const GameSettings& Settings() const = 0;
    /// As if the player had clicked it.
    virtual void OnClickOnCountry(CountryClickable& clickable) = 0;

    /// The country that an exploration or a training round has selected; null otherwise.
    virtual CountryClickable* SelectedClickable() const = 0;
    /// Exploration drops its selection.
    virtual void UnselectPreviousCountry() = 0;
    /// Training drops its selection and shows its continent again.
    virtual void SwitchPanelsToContinent() = 0;
    /// The question's time ran out.
    virtual void TimerStopped() = 0;

    /// 0 to 100; 0 for what was never played.
    virtual int GetProgress(GameMode mode, ContinentType continent) const = 0;
    /// Raised after every load of the progress.
    Event<> OnGameProgressLoaded;
    virtual bool IsTutorialShown() const = 0;
    /// Sets the tutorial's flag and saves.
    virtual void CompleteTutorial() = 0;
    /// Every quiz's progress back to 0; the tutorial's flag stays.
    virtual void ResetGameProgress() = 0;

    /// The continent that a book asked for; `None` when no book started the game.
    virtual ContinentType BookContinent() const = 0;

    /// The menu's music, looping; once it plays, later calls change nothing.
    virtual void StartMainMusic() = 0;
    virtual void PlayStarUnlockSound() = 0;

    static bool IsTaskComplete(int progress) { return progress >= TaskCompleteThreshold; }
    static bool IsStarUnlocked(int progress) { return progress >= StarUnlockThreshold; }
    bool IsTaskComplete(GameMode mode, ContinentType continent) const
    {
        return IsTaskComplete(GetProgress(mode, continent));
    }
    bool IsStarUnlocked(GameMode mode, ContinentType continent) const
    {
        return IsStarUnlocked(GetProgress(mode, continent));
    }
    /// The continents whose completion opens `continent`.
    static std::vector<ContinentType> PreviousUnlockedContinents(ContinentType continent);
};

/// The flow that the panels use.
IGameFlow& GameFlow();

} // namespace orbisk
