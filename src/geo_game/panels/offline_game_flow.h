#pragma once

#include "geo_game/panels/game_flow.h"
#include "platform/runtime/owner.h"
#include "scene/audio/audio_source.h"
#include "ui/escape/escape_menu_host.h"

#include <map>

namespace orbisk {

/// Stands in for the rounds until they are provided: it keeps the progress in memory, and a game only opens the globe
/// for exploring, with the exit button, the search bar and the card. It answers the pause menu too. Main thread only.
class OfflineGameFlow : public IGameFlow, public IEscapeMenuHost, public Owner {
public:
    /// Provides it as both, unless a flow has been provided.
    static IGameFlow& Install();

    void StartGame(std::shared_ptr<GameSettings> settings) override;
    void EndGame() override;
    void Pause(bool paused) override;
    bool GameInProgress() const override { return m_inProgress; }
    const GameSettings& Settings() const override { return *m_settings; }
    void OnClickOnCountry(CountryClickable& clickable) override;

    CountryClickable* SelectedClickable() const override { return m_selected; }
    void UnselectPreviousCountry() override;
    void SwitchPanelsToContinent() override { UnselectPreviousCountry(); }
    void TimerStopped() override {}

    int GetProgress(GameMode mode, ContinentType continent) const override;
    void SetProgress(GameMode mode, ContinentType continent, int progress);
    bool IsTutorialShown() const override { return m_tutorialShown; }
    void CompleteTutorial() override { m_tutorialShown = true; }
    void ResetGameProgress() override;
    ContinentType BookContinent() const override { return ContinentType::None; }
    void StartMainMusic() override;
    void PlayStarUnlockSound() override;

    bool IsRoundInProgress() const override { return m_inProgress; }
    void StartGame() override { StartGame(m_settings); }
    void ShowMainMenu() override;
    std::vector<const AbstractGenericPanelManager*> BlockingPanels() const override;
    bool IsStartedFromBook() const override { return false; }
    int GetStarsForBook() const override { return 0; }
    void GetBackToBook(int /*points*/, int /*maxPoints*/) override {}

private:
    void OnCardHidden();
    void OnBackgroundClicked();

    Ref<AudioSource> m_mainMusic;
    std::shared_ptr<GameSettings> m_settings = std::make_shared<GameSettings>();
    std::map<std::pair<GameMode, ContinentType>, int> m_progress;
    CountryClickable* m_selected = nullptr;
    bool m_inProgress = false;
    bool m_tutorialShown = false;
};

} // namespace orbisk
