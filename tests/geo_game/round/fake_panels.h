/*
 * Implements the panel interfaces that the round controllers talk to in one class, so that rounds
 * can be played without a user interface. Requests are written as "name: what" into a journal that
 * the panels share, which keeps their order across panels visible. Timer, countdown and score are
 * plain state for a test to read. The class moves no time itself: the countdown is compared with
 * the main loop's game time, and the question's seconds have to be lowered from outside.
 */
#pragma once

#include "geo_game/globe/countries/country_clickable.h"
#include "geo_game/round/game_panels.h"
#include "platform/runtime/main_loop.h"

#include <string>
#include <vector>

namespace orbisk::test {

/// Stands for every panel of the game at once: it records what it is asked, and shows and hides at once.
class FakePanel final : public IMapPanel,
                        public IGameScorePanel,
                        public ICounterPanel,
                        public IEndGameButtonPanel,
                        public IEndGamePanel,
                        public ITrainingContinentInfoPanel,
                        public ITrainingCountryInfoPanel,
                        public ICountryInfoPanel,
                        public ISearchPanel,
                        public IGameContinentSelectPanel {
public:
    // The journal is kept by reference and has to outlive the panel.
    explicit FakePanel(std::string name, std::vector<std::string>& journal)
        : m_name(std::move(name)), m_journal(journal)
    {}

    // Public, so that a test can set the starting state without a journal entry or an event.
    bool visible = false;
    /// Counter: the game-time moment at which its countdown ends, while it counts.
    std::optional<Seconds> countdownEnd;
    // The length before any SetCyclesCount call, equal to three cycles of 0.7 seconds.
    Seconds countdownLength{2.1};
    /// Score: seconds left of the question, and whether they are running down.
    std::optional<float> timerLeft;
    bool timerRunning = false;
    bool isQuestionHidden = false;
    std::vector<GameSettings*> buttons;

    void ShowPanel() override
    {
        // Showing a visible panel again adds no journal entry and raises no event, so the journal
        // holds changes and not mere calls.
        if (visible)
            return;
        Note("show");
        visible = true;
        // Every instance carries the event, whatever panel it plays, so it is raised under this
        // one name. The flag is set first, so a handler that asks IsVisible sees the new state.
        if (m_name == "CountryInfoPanel")
            OnShow.Raise();
    }
    void HidePanel() override
    {
        if (!visible)
            return;
        Note("hide");
        visible = false;
        if (m_name == "CountryInfoPanel")
            OnHide.Raise();
    }
    bool IsVisible() const override { return visible; }
    bool IsNamed(const std::string& name) const { return m_name == name; }

    void SetCountriesClickEnabled(bool isActive) override { Note(isActive ? "clicks on" : "clicks off"); }

    void StartTimer(float seconds) override
    {
        timerLeft = seconds;
        timerRunning = true;
    }
    void PauseTimer() override { timerRunning = false; }
    void ResumeTimer() override { timerRunning = true; }
    void StopTimer() override
    {
        // An empty value means that there is no question time at all, whereas a pause keeps the
        // seconds and just clears timerRunning.
        timerLeft.reset();
        timerRunning = false;
    }
    void UpdateCountry(const Country& country) override { Note("ask " + country.TwoSymbolCode()); }
    void UpdateScoreLabelText(int correct, int incorrect) override
    {
        score = std::to_string(correct) + "+" + std::to_string(incorrect);
    }
    void ShowCorrectAnimation() override { Note("right"); }
    void ShowIncorrectAnimation() override { Note("wrong"); }
    void ClearAnimation() override {}
    void SetQuestionHidden(bool hidden) override { isQuestionHidden = hidden; }

    void StartCountdown() override { countdownEnd = MainLoop::Instance().GameTime() + countdownLength; }
    // The end moment stays set after it has passed, so the comparison is needed as well. Started
    // at 10 s with a length of 2.1 s, it counts until just before 12.1 s.
    bool IsCounting() const override { return countdownEnd && MainLoop::Instance().GameTime() < *countdownEnd; }
    void StopCountdown() override { countdownEnd.reset(); }
    // Takes effect at the next StartCountdown, because a running countdown has its end fixed
    // already.
    void SetCyclesCount(int cycles) override { countdownLength = Seconds(0.7 * cycles); }

    void SetShowExitConfirmationDialog(bool show) override { Note(show ? "confirm exit" : "exit at once"); }
    void ShowPanel(int questionCount, int correctCount, int progress) override
    {
        // Noted before the panel is shown, and also when it is visible already, since the overload
        // without arguments would then return silently.
        Note(fmt::format("result {} {} {}", questionCount, correctCount, progress));
        ShowPanel();
    }
    void UpdateContinentLabel(ContinentType continent, int exploredCount, int totalCount) override
    {
        Note(fmt::format("{} {}/{}", EnumName(continent), exploredCount, totalCount));
    }
    void UpdateCountryLabel(const Country& country) override { Note("country " + country.TwoSymbolCode()); }
    void UpdateSelectedCountry() override { Note("card"); }
    void ClearSearch() override { Note("clear"); }
    std::vector<GameSettings*> ContinentSettings() override { return buttons; }

    std::string score;

private:
    void Note(const std::string& what) { m_journal.push_back(m_name + ": " + what); }

    std::string m_name;
    std::vector<std::string>& m_journal;
};

} // namespace orbisk::test
