/*
 * Connects the game's screens and the rounds in both directions. A screen asks the `IGameFlow` in
 * `Runtime`, and `RoundsFlow` passes the question on to the controllers, the save and the sounds.
 * A round calls a panel interface in `GamePanels`, and a face passes the call on to the real
 * panel. One `Bridge` owns the flow and the faces, and callers hold it as an opaque pointer. The
 * order is `ProvideFlowToPanels`, then `EnterScreens` when the screens exist, then `WithdrawFlow`
 * when the scene goes.
 */
#include "geo_game/round/scene/panels_bridge.h"

#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/game_flow.h"
#include "geo_game/panels/game_mode_select_panel.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/panels/main_menu_panels.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/round/game_sounds.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/scene/geo_escape_menu_host.h"
#include "geo_game/round/scene/panel_faces.h"
#include "geo_game/round/training_game_controller.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"

namespace orbisk {
namespace {

/// What the screens ask of the rounds and of the progress.
class RoundsFlow final : public IGameFlow, public Owner {
public:
    void StartGame(std::shared_ptr<GameSettings> settings) override { GameController::StartGame(*settings); }
    void EndGame() override { GameController::EndGame(); }
    void Pause(bool paused) override { GameController::Pause(paused); }
    bool GameInProgress() const override { return GameController::GameInProgress(); }
    const GameSettings& Settings() const override { return GameController::Settings(); }
    void OnClickOnCountry(CountryClickable& clickable) override { GameController::CountryClicked(clickable); }

    // Exploration and training each keep a selection of their own, and a controller may be
    // published while another game runs. So a selection counts only if its controller is also the
    // current game: with a quiz running the result is null, whatever the other two still hold.
    CountryClickable* SelectedClickable() const override
    {
        GameController* game = GameController::CurrentGame();
        if (auto* exploration = ExplorationGameController::Instance(); exploration && game == exploration)
            return exploration->SelectedClickable;
        if (auto* training = TrainingGameController::Instance(); training && game == training)
            return training->SelectedClickable;
        return nullptr;
    }
    void UnselectPreviousCountry() override
    {
        if (auto* exploration = ExplorationGameController::Instance())
            exploration->UnselectPreviousCountry();
    }
    void SwitchPanelsToContinent() override
    {
        if (auto* training = TrainingGameController::Instance())
            training->SwitchPanelsToContinent();
    }
    // A stopped timer matters to the quiz alone, so the call is dropped unless the quiz is the
    // game now running.
    void TimerStopped() override
    {
        if (auto* quiz = GenericGameController::Instance(); quiz && GameController::CurrentGame() == quiz)
            quiz->TimerStopped();
    }

    int GetProgress(GameMode mode, ContinentType continent) const override
    {
        return GameSaveManager::Save().GetProgress(mode, continent);
    }
    bool IsTutorialShown() const override { return GameSaveManager::Save().TutorialDone; }
    // The flag is set before the save is written, so that the stored progress already contains it.
    void CompleteTutorial() override
    {
        GameSaveManager::Save().TutorialDone = true;
        GameSaveManager::SaveGameProgress();
    }
    void ResetGameProgress() override { GameSaveManager::ResetGameProgress(); }
    ContinentType BookContinent() const override { return AppInteractionsHelper::BookContinent(); }

    void StartMainMusic() override { GameSounds::StartMainMusic(); }
    void PlayStarUnlockSound() override { GameSounds::PlayStarUnlockSound(); }
};

// Implements the part that the faces have in common: show, hide and visibility. `Panel` is the
// real screen and `Face` the interface that a round sees. The reference is tested before each use,
// so without a panel the commands do nothing and `IsVisible` answers false.
template <class Panel, class Face>
class PanelFace : public Face {
public:
    explicit PanelFace(Panel& panel) : m_panel(&panel) {}

    void ShowPanel() override
    {
        if (m_panel)
            m_panel->ShowPanel();
    }
    void HidePanel() override
    {
        if (m_panel)
            m_panel->HidePanel();
    }
    bool IsVisible() const override { return m_panel && m_panel->IsVisible(); }

protected:
    Ref<Panel> m_panel;
};

class ScoreFace final : public PanelFace<GameScorePanel, IGameScorePanel> {
public:
    using PanelFace::PanelFace;
    void StartTimer(float seconds) override { Call(&GameScorePanel::StartTimer, seconds); }
    void PauseTimer() override { Call(&GameScorePanel::PauseTimer); }
    void ResumeTimer() override { Call(&GameScorePanel::ResumeTimer); }
    void StopTimer() override { Call(&GameScorePanel::StopTimer); }
    // A clickable without a country leaves the panel as it was.
    void UpdateCountry(const CountryClickable& country) override
    {
        if (m_panel && country.Country)
            m_panel->UpdateCountry(*country.Country);
    }
    void UpdateScoreLabelText(int correct, int incorrect) override
    {
        Call(&GameScorePanel::UpdateScoreLabelText, correct, incorrect);
    }
    void ShowCorrectAnimation() override { Call(&GameScorePanel::ShowCorrectAnimation); }
    void ShowIncorrectAnimation() override { Call(&GameScorePanel::ShowIncorrectAnimation); }
    void ClearAnimation() override { Call(&GameScorePanel::ClearAnimation); }

private:
    // Spares the methods above their own null test: it takes a pointer to a member function of the
    // panel and calls it with the given arguments. `StartTimer(30)` thus becomes
    // `m_panel->StartTimer(30)`, or nothing if there is no panel.
    template <class Method, class... Args>
    void Call(Method method, Args... args)
    {
        if (m_panel)
            (m_panel.get()->*method)(args...);
    }
};

class CounterFace final : public PanelFace<CounterPanel, ICounterPanel> {
public:
    using PanelFace::PanelFace;
    void StartCountdown() override
    {
        if (m_panel)
            m_panel->StartCountdown();
    }
    bool IsCounting() const override { return m_panel && m_panel->IsCounting(); }
    void StopCountdown() override
    {
        if (m_panel)
            m_panel->StopCountdown();
    }
    void SetCyclesCount(int cycles) override
    {
        if (m_panel)
            m_panel->CyclesCount = cycles;
    }
};

class ExitFace final : public PanelFace<EndGameButtonPanel, IEndGameButtonPanel> {
public:
    using PanelFace::PanelFace;
    void SetShowExitConfirmationDialog(bool show) override
    {
        if (m_panel)
            m_panel->ShowExitConfirmationDialog = show;
    }
};

class ResultFace final : public PanelFace<EndGamePanel, IEndGamePanel> {
public:
    using PanelFace::PanelFace;
    void ShowResult(int questionCount, int correctCount, int progress) override
    {
        if (m_panel)
            m_panel->ShowPanel(questionCount, correctCount, progress);
    }
};

class ContinentInfoFace final : public PanelFace<TrainingSelectedContinentInfoPanel, ITrainingContinentInfoPanel> {
public:
    using PanelFace::PanelFace;
    void UpdateContinentLabel(ContinentType continent, int exploredCount, int totalCount) override
    {
        if (m_panel)
            m_panel->UpdateContinentLabel(continent, exploredCount, totalCount);
    }
};

class CountryInfoFace final : public PanelFace<TrainingSelectedCountryInfoPanel, ITrainingCountryInfoPanel> {
public:
    using PanelFace::PanelFace;
    void SetCountry(const Country& country) override
    {
        if (m_panel)
            m_panel->UpdateCountryLabel(country);
    }
};

class CardFace final : public PanelFace<CountryInfoPanel, ICountryInfoPanel> {
public:
    // Rounds subscribe to the face and not to the panel, so the panel's two events are raised
    // again here. The training round relies on this: its `ListenToCard` hears of the card through
    // them.
    explicit CardFace(CountryInfoPanel& panel) : PanelFace(panel)
    {
        panel.OnShow.Add(this, [this] { OnShow.Raise(); });
        panel.OnHide.Add(this, [this] { OnHide.Raise(); });
    }
    void UpdateSelectedCountry() override
    {
        if (m_panel)
            m_panel->UpdateSelectedCountry();
    }
};

class SearchFace final : public PanelFace<SearchPanel, ISearchPanel> {
public:
    using PanelFace::PanelFace;
    void ClearSearch() override
    {
        if (m_panel)
            m_panel->ClearSearch();
    }
};

class ContinentsFace final : public PanelFace<GameContinentSelectPanel, IGameContinentSelectPanel> {
public:
    using PanelFace::PanelFace;
    // Inactive buttons are included, so a continent whose button is hidden still gives its
    // settings. The list is built anew on each call and holds borrowed pointers; a button without
    // settings adds a null.
    std::vector<GameSettings*> ContinentSettings() override
    {
        std::vector<GameSettings*> settings;
        if (m_panel)
            for (ContinentClickable* button : m_panel->FindAllInChildren<ContinentClickable>(Inactive::Include))
                settings.push_back(button->ContinentGameSettings.get());
        return settings;
    }
};

// Owns what one scene's connection needs, and is the key of the subscription to the data manager.
// The slots filled by `Enter` refer to objects in `faces`, so the bridge has to be held for as
// long as rounds use those slots.
struct Bridge : Owner {
    std::shared_ptr<RoundsFlow> flow = std::make_shared<RoundsFlow>();
    GeoEscapeMenuHost* escapeMenuHost = nullptr;
    std::vector<std::unique_ptr<IGamePanel>> faces;

    // Wraps `panel` in a `Face` and puts it in `slot`. A slot that is already filled keeps its
    // panel, and a screen that does not exist leaves the slot empty.
    template <class Face, class Slot, class Panel>
    void Enter(Slot& slot, Panel* panel)
    {
        if (slot || !panel)
            return;
        auto face = std::make_unique<Face>(*panel);
        // The slot takes the address before ownership moves into `faces`. Moving a `unique_ptr`
        // does not move the object, so the address stays right even when the vector grows.
        slot = face.get();
        faces.push_back(std::move(face));
    }
};

} // namespace

std::shared_ptr<void> ProvideFlowToPanels(GameDataManager* dataManager, GeoEscapeMenuHost& escapeMenuHost)
{
    auto bridge = std::make_shared<Bridge>();
    bridge->escapeMenuHost = &escapeMenuHost;
    // A flow that was given already, such as a test's, stays.
    if (!Runtime::Find<IGameFlow>())
        Runtime::Provide<IGameFlow>(std::shared_ptr<IGameFlow>(bridge->flow));
    // Repeats the manager's event as the flow's own, so that a screen can listen to `IGameFlow`
    // alone. The handler captures a plain pointer to the flow, which the bridge keeps alive.
    if (dataManager)
        dataManager->OnGameProgressLoaded.Add(bridge.get(),
                                              [flow = bridge->flow.get()] { flow->OnGameProgressLoaded.Raise(); });
    // The conversion to `shared_ptr<void>` keeps the original deleter, so the last holder still
    // destroys a complete `Bridge`.
    return bridge;
}

// Run it once for a bridge: a second run would leave the filled slots alone but append the
// blocking panels again.
void EnterScreens(const std::shared_ptr<void>& opaque)
{
    // The cast is right only for a pointer that came from `ProvideFlowToPanels`.
    auto* bridge = static_cast<Bridge*>(opaque.get());
    if (!bridge)
        return;
    GamePanels& panels = GamePanels::Instance();
    bridge->Enter<GenericPanelFace>(panels.IntroPanel, IntroPanel::Instance());
    bridge->Enter<GenericPanelFace>(panels.MainMenuPanel, MainMenuPanel::Instance());
    bridge->Enter<GenericPanelFace>(panels.GameModeSelectPanel, GameModeSelectPanel::Instance());
    bridge->Enter<GenericPanelFace>(panels.ContinentSelectPanel, ContinentSelectPanel::Instance());
    bridge->Enter<GenericPanelFace>(panels.RandomButtonPanel, RandomButtonPanel::Instance());
    bridge->Enter<ContinentsFace>(panels.GameContinentSelectPanel, GameContinentSelectPanel::Instance());
    bridge->Enter<ScoreFace>(panels.GameScorePanel, GameScorePanel::Instance());
    bridge->Enter<CounterFace>(panels.CounterPanel, CounterPanel::Instance());
    bridge->Enter<ExitFace>(panels.EndGameButtonPanel, EndGameButtonPanel::Instance());
    bridge->Enter<ResultFace>(panels.EndGamePanel, EndGamePanel::Instance());
    bridge->Enter<ContinentInfoFace>(panels.TrainingSelectedContinentInfoPanel,
                                     TrainingSelectedContinentInfoPanel::Instance());
    bridge->Enter<CountryInfoFace>(panels.TrainingSelectedCountryInfoPanel,
                                   TrainingSelectedCountryInfoPanel::Instance());
    bridge->Enter<CardFace>(panels.CountryInfoPanel, CountryInfoPanel::Instance());
    bridge->Enter<SearchFace>(panels.SearchPanel, SearchPanel::Instance());
    // The tutorial and the reset panel have no slot above and matter here only for the escape
    // menu. Screens that do not exist are left out, so between none and four entries are added.
    for (AbstractGenericPanelManager* blocking : std::initializer_list<AbstractGenericPanelManager*>{
             IntroPanel::Instance(), TutorialPanel::Instance(), EndGamePanel::Instance(), ResetGamePanel::Instance()})
        if (blocking)
            bridge->escapeMenuHost->Blocking.emplace_back(blocking);
}

void WithdrawFlow(const std::shared_ptr<void>& opaque)
{
    auto* bridge = static_cast<Bridge*>(opaque.get());
    // Takes back only the flow that this bridge provided. If another one was there first,
    // `ProvideFlowToPanels` left it in place; the comparison then fails and it stays registered.
    if (bridge && Runtime::Find<IGameFlow>().get() == bridge->flow.get())
        Runtime::Reset<IGameFlow>();
}

} // namespace orbisk
