/*
 * Wires the real game controllers to fake panels, so that tests play whole rounds through the
 * calls the game itself uses. Panels are made by name on first request and write to one journal,
 * and the constructor hands their addresses to GamePanels. In each update frame MoveOn advances
 * animations and the question timer by the loop's delta time, so a round goes on only while a test
 * steps or runs the loop. Results are read from the journal, the panels' state and the save.
 */
#pragma once

#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/small_world.h"
#include "geo_game/round/continent_settings.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/fake_panels.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_debugger.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/training_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "platform/storage/preferences.h"
#include "support/fake_package_bridge.h"

namespace orbisk::test {

/// The small world with a globe, the three mode controllers and a fake of every panel. Each frame moves the globe's
/// flights, the highlights and the question timer on, as the scene does; a timer that runs out tells the quiz.
class FlowTest : public SmallWorldTest {
protected:
    FlowTest()
    {
        Runtime::Provide<Preferences>(std::make_shared<Preferences>(TempPath() / "preferences.json"));
        bridge = FakePackageBridge::Install();
        GamePanels& panels = GamePanels::Instance();
        panels.IntroPanel = &Panel("IntroPanel");
        panels.MainMenuPanel = &Panel("MainMenuPanel");
        panels.EscapeMenuPanel = &Panel("EscapeMenuPanel");
        panels.EscapeMenuButtonPanel = &Panel("EscapeMenuButtonPanel");
        panels.GameModeSelectPanel = &Panel("GameModeSelectPanel");
        panels.ContinentSelectPanel = &Panel("ContinentSelectPanel");
        panels.GameContinentSelectPanel = &Panel("GameContinentSelectPanel");
        panels.MapPanel = &Panel("MapPanel");
        panels.GameScorePanel = &score;
        panels.CounterPanel = &counter;
        panels.EndGameButtonPanel = &Panel("EndGameButtonPanel");
        panels.EndGamePanel = &Panel("EndGamePanel");
        panels.RandomButtonPanel = &Panel("RandomButtonPanel");
        panels.TrainingSelectedContinentInfoPanel = &Panel("TrainingSelectedContinentInfoPanel");
        panels.TrainingSelectedCountryInfoPanel = &Panel("TrainingSelectedCountryInfoPanel");
        panels.CountryInfoPanel = &Panel("CountryInfoPanel");
        panels.SearchPanel = &Panel("SearchPanel");
        MainLoop::Instance().On(FramePhase::Update).Add(this, [this] { MoveOn(); });
    }

    // Returns the panel of this name, or adds a hidden one if there is none yet. The container is
    // a deque because adding at its end leaves references to the earlier panels valid, and
    // GamePanels, score and counter all hold such references.
    FakePanel& Panel(const std::string& name)
    {
        for (FakePanel& panel : m_panels)
            if (panel.IsNamed(name))
                return panel;
        return m_panels.emplace_back(name, journal);
    }
    bool Shown(const std::string& name) { return Panel(name).visible; }

    /// What the panels were asked since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Starts from the continent's regular quiz settings and replaces the number of questions
    // alone.
    static GameSettings Quiz(ContinentType continent, int questions)
    {
        GameSettings settings = ContinentSettings::ForQuiz(GameMode::Country, continent);
        settings.CountryLimit = questions;
        return settings;
    }

    /// Lets the countdown end and the first question come.
    void PassCountdown() { RunFor(counter.countdownLength + 0.1s); }
    // Needs a question that has been asked, since the pointer is dereferenced unchecked.
    CountryClickable& Asked() { return *quiz.AskedCountry(); }
    int Stored(ContinentType continent) { return GameSaveManager::Save().GetProgress(GameMode::Country, continent); }

    // The journal and the panels must stay declared above score and counter: members are
    // initialised in this order, and the initialisers of those two call Panel, which uses both.
    std::vector<std::string> journal;
    std::deque<FakePanel> m_panels;
    FakePanel& score = Panel("GameScorePanel");
    FakePanel& counter = Panel("CounterPanel");
    std::shared_ptr<FakePackageBridge> bridge;
    GlobeController globe;
    MapColorScheme colors;
    GenericGameController quiz;
    TrainingGameController training;
    ExplorationGameController exploration;

private:
    void MoveOn()
    {
        const float frameTime = static_cast<float>(MainLoop::Instance().DeltaTime().count());
        globe.Animation.Update(frameTime);
        for (CountryClickable* country : all)
            country->AnswerHighlighter.Update(frameTime);
        // Both conditions are needed, because ResumeTimer sets the flag even when no question has
        // left any seconds.
        if (score.timerRunning && score.timerLeft) {
            *score.timerLeft -= frameTime;
            if (*score.timerLeft <= 0) {
                // Cleared before the quiz is told, so one expiry is reported once, and a timer
                // that the quiz might start during the call is not switched off afterwards.
                score.timerRunning = false;
                quiz.TimerStopped();
            }
        }
    }
};

} // namespace orbisk::test
