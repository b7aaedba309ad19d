#pragma once

#include "geo_game/globe/countries/country_deck.h"
#include "geo_game/globe/published.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_sounds.h"

namespace orbisk {

/// The three timed quizzes: find the named country, the country of a capital, or of a flag.
///
/// Each question is answered once: by a click on a country of the game's continent, or by the timer. A pause stops
/// game time, and with it the countdown, the timer and the animations. The best result is saved when the last question
/// has been answered; a quiz that is ended early saves nothing.
class GenericGameController final : public GameController, public Published<GenericGameController> {
public:
    using Published<GenericGameController>::Instance;

    /// Played unless the menu's music goes on anyway.
    std::string GameMusicAudioKey = GameSounds::MainMusicKey;
    float AnswerAnimationDuration = 1;
    float FlyToCountryAnimationDuration = 1;
    float ScaleAnswerAnimationDuration = 2;
    OutlineParameters IncorrectOutlineParameters{{0.89f, 0.16f, 0.16f, 1}, 3};
    OutlineParameters CorrectOutlineParameters{{0.13f, 0.77f, 0.37f, 1}, 3};
    /// After a wrong answer, the country asked for grows by this at the top of its pulse.
    static constexpr float WrongAnswerScaleFactor = 1.25f;

    /// The questions still to ask.
    CountryList GameCountries;

    int CorrectAnswersCount = 0;
    int IncorrectAnswersCount = 0;

    /// The question's time ran out: a wrong answer, unless no question waits for one.
    void TimerStopped();

    bool IsPaused() const { return m_isPaused; }
    /// Sets the time scale, and holds or resumes the timer of a question that is being timed.
    void SetIsPaused(bool paused);

    bool IsCorrectAnswer(const Country* country) const;
    void ResetScore();
    static void SaveGameProgress(const GameSettings& settings, int progress);
    void FinishGame();

    /// A pause that the loss of focus caused is undone when the focus comes back; any other stays.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool isPaused) { OnApplicationFocus(!isPaused); }

    /// What a fingertip covers of the screen, in square reference units.
    static constexpr float FingertipArea = 1800;

    CountryClickable* AskedCountry() const { return m_correctCountryClickable; }
    /// The globe's closest view for a question: closer than the pupil may zoom, so that the smallest states (the
    /// Vatican, a few hundred metres across) take a fingertip with their own land.
    static constexpr float ClosestQuestionZoom = 0.1f;
    /// The question's card and the round's buttons take the top of the screen, down to about 180 reference units; a
    /// country is pressed at least a finger's half-width below that.
    static constexpr float QuestionCardBottom = 200;
    /// How far from the screen's edges a country asked closer is kept, so that its land is on the screen.
    static constexpr float ScreenMargin = 60;
    /// The view in which a round of `settings` asks for `asked`: the round's own, turned to put the country in the
    /// middle where it lies under the question's card, near the globe's rim or out of sight there; unless the
    /// country's land is smaller there than a fingertip: then closer, enough for its land to take a fingertip but no
    /// closer than `ClosestQuestionZoom`, zoomed in about the country where the round's view shows it, or over the
    /// country in the middle where that is not clear of the card and the rim.
    static GlobeState QuestionView(const CountryClickable& asked, const GameSettings& settings);
    bool IsRoundRunning() const { return m_isRoundRunning; }
    /// The question's time runs: the globe is in the question's view.
    bool IsTiming() const { return m_isTiming; }

private:
    Task GameRoutine() override;
    void CleanupGame() override;
    void RestoreUI() override;
    void PauseGame(bool paused) override;
    void OnClickOnCountry(CountryClickable& clickable) override;

    /// The next question, or null when none is left.
    CountryClickable* NextQuestion();
    Task QuestionRound();
    Task EndRound(CountryClickable* clicked);
    Task CorrectAnswerIndication();
    Task IncorrectAnswerIndication(CountryClickable* clicked);
    /// Flies back to the view the round started with, and waits until the globe is there.
    Task BackToTheRoundsView();
    void StartEndRound(CountryClickable* clicked);

    CountryDeck m_deck;
    std::shared_ptr<IGameSound> m_gameMusic;
    TaskHandle m_endRoundRoutine;
    CountryClickable* m_correctCountryClickable = nullptr;
    bool m_isRoundRunning = false;
    /// A question's timer runs, or stands only for the pause.
    bool m_isTiming = false;
    bool m_isPaused = false;
    bool m_pausedByFocus = false;
};

} // namespace orbisk
