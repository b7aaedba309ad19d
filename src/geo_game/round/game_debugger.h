#pragma once

#include "geo_game/globe/published.h"
#include "geo_game/round/game_settings.h"

#include <limits>

namespace orbisk {

class CountryDatabase;
class GameDataManager;

/// The development switches of the game. In a release build every switch reads false and the direct start does
/// nothing; the debug console turns them on and off.
class GameDebugger : public Published<GameDebugger> {
public:
    static constexpr int InfiniteCountryLimit = std::numeric_limits<int>::max();

    /// The direct start: skip the menus and play `DefaultGameMode` on `DefaultContinentType`.
    bool StartInRound = false;
    bool SkipCountdown = false;
    bool InfiniteRounds = false;
    GameMode DefaultGameMode = GameMode::Country;
    ContinentType DefaultContinentType = ContinentType::Europe;

    static bool IsDebugModeEnabled();

    bool AlwaysCorrect() const { return m_alwaysCorrect && IsDebugModeEnabled(); }
    void SetAlwaysCorrect(bool on) { m_alwaysCorrect = on; }
    bool SkipGameAnimations() const { return m_skipGameAnimations && IsDebugModeEnabled(); }
    void SetSkipGameAnimations(bool on) { m_skipGameAnimations = on; }
    bool ContinentsAlwaysUnlocked() const { return m_continentsAlwaysUnlocked && IsDebugModeEnabled(); }
    void SetContinentsAlwaysUnlocked(bool on) { m_continentsAlwaysUnlocked = on; }

    /// Runs when the scene starts. Removes `dataManager`, so that no progress is loaded and the intro does not wait.
    /// False, after logging, when no continent button has the continent.
    bool DirectStart(std::unique_ptr<GameDataManager>& dataManager);

    /// Logs the sovereign countries of each continent.
    void DisplayCountryCount(const CountryDatabase& database) const;

private:
    bool m_alwaysCorrect = false;
    bool m_skipGameAnimations = false;
    bool m_continentsAlwaysUnlocked = false;
};

} // namespace orbisk
