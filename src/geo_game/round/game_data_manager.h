#pragma once

#include "geo_game/globe/published.h"
#include "geo_game/round/game_settings.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

#include <optional>
#include <vector>

namespace orbisk {

namespace qel3 {
class IAuth;
}

/// The rules of progress, and the loading of the player's progress: when the scene starts and after every sign-in or
/// restored session. The intro waits for the first load. One per scene; main thread only.
class GameDataManager : public virtual Owner, public Published<GameDataManager> {
public:
    static constexpr int TaskCompleteThreshold = 60;
    static constexpr int StarUnlockThreshold = 80;
    static constexpr Seconds IntroDuration{3};

    /// After every load of the progress.
    Event<> OnGameProgressLoaded;

    /// What ends the intro's wait early, asked once per frame. The scene sets it: a press of Escape, of the primary
    /// button, or a touch, in this frame.
    std::function<bool()> WasIntroSkipped;

    GameDataManager();
    ~GameDataManager() override;

    /// Loads the progress: online while a server is selected and somebody is signed in, else from the device.
    void LoadGameHandler();
    /// The save in memory becomes an empty one of nobody; nothing is written, so the device's copy stays its owner's.
    void ResetOnLogout();

    /// Correct answers of `settings.CountryLimit`, in percent, rounded in single precision, halves to even.
    static int CalculateProgress(int correctAnswersCount, const GameSettings& settings);
    static bool IsTaskComplete(int progress) { return progress >= TaskCompleteThreshold; }
    static bool IsTaskComplete(GameMode gameMode, ContinentType continent);
    static bool IsStarUnlocked(int progress) { return progress >= StarUnlockThreshold; }
    static bool IsStarUnlocked(GameMode gameMode, ContinentType continent);
    /// What must be complete to unlock the continent: empty for one that is always unlocked, none for a continent
    /// without a quiz.
    static std::optional<std::vector<ContinentType>> PreviousUnlockedContinents(ContinentType continent);
    /// Every continent of its list is complete in the mode, or the debugger unlocks all.
    static bool IsContinentUnlocked(GameMode gameMode, ContinentType continent);

private:
    Task OfflineLoad();
    Task OnlineLoad();
    void OnLoggedIn(qel3::IAuth&) { LoadGameHandler(); }

    TaskHost m_tasks;
    Seconds m_sceneStart{};
};

} // namespace orbisk
