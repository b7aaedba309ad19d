/*
 * The panels of a running round and the question card of a quiz. A panel joins a base that handles
 * showing and hiding with `FlowPanel`, several through an interface by which the round can drive
 * them without knowing the class. The score panel takes the calls about a question and passes them
 * on to GameScoreCountryInfo, which holds the labels and flags. Overrides of
 * ShowPanelImplementation and HidePanelImplementation do what must go with a change of visibility,
 * such as pausing the clock or finishing the star. For each question the order is ClearAnimation,
 * then UpdateCountry.
 */
#pragma once

#include "geo_game/panels/flow_panel.h"
#include "geo_game/round/continent_type.h"
#include "scene/tweens/sequence.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class AudioSource;
class Country;
class CountryClickable;
class GenericQueryEscapePanelManager;
class Label;
class ProgressBar;
class Sprite;
class Texture;

/// The countdown before the first question. It shows and hides at once.
class CounterPanel : public GenericPanelManagerWithTweens, public FlowPanel<CounterPanel, ICounterPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    enum class CounterDirections { CountDown, CountUp };

    SCENE_INSTANCE(CounterPanel)

    /// The label whose object pops with every number.
    AUTHORED_REF(Label, CounterLabel)
    AUTHORED(float, StartDelay, 0.3F)
    AUTHORED(int, CyclesCount, 3)
    AUTHORED(float, CycleDuration, 0.7F)
    CounterDirections CountdownDirection = CounterDirections::CountDown;

    // True from the start delay on, before the first number is seen, until the countdown stops.
    bool IsCounting() const override { return m_isCounting; }
    void StartCountdown() override { StartCountdown(StartDelay, CyclesCount, CycleDuration); }
    // Restarts a countdown that is still running. The delay and the cycle's length are in seconds,
    // and counting down adds a step for the zero.
    void StartCountdown(float startDelay, int cyclesCount, float cycleDuration);
    // Hides the panel too, but does nothing when no countdown is running.
    void StopCountdown() override;
    // Counts from the next StartCountdown() on; a running countdown keeps the number it was given.
    void SetCyclesCount(int cycles) override { CyclesCount = cycles; }

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

private:
    // Takes its arguments by value, as they are still read after the call that started it has
    // returned.
    Task Countdown(float startDelay, int cyclesCount, float cycleDuration);

    TaskHandle m_countdown;
    // The pop of the current number, whose end lets the countdown go on.
    Sequence m_counterTweenScale;
    bool m_isCounting = false;
};

/// The question of a quiz, and the right answer after a wrong one.
class GameScoreCountryInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(GameScoreCountryInfo)

    AUTHORED_REF(Label, CountryLabel)
    AUTHORED_REF(Texture, FlagModeSprite)
    AUTHORED_REF(SceneObject, MainInfo)
    AUTHORED_REF(SceneObject, AdditionalInfo)
    AUTHORED_REF(Label, InfoCountryLabel)
    AUTHORED_REF(Label, InfoCapitalLabel)
    AUTHORED_REF(Texture, InfoFlagSprite)

    void UpdateCountry(const Country& country);
    // Fills the card shown after a wrong answer, without showing it.
    void UpdateAdditionalInfo(const Country& country);
    // Leaves the label empty until the next UpdateCountry.
    void SwitchToCountry();
    // A capital is asked for in the same label as a country; only the text key set by
    // UpdateCountry differs.
    void SwitchToCapital() { SwitchToCountry(); }
    void SwitchToFlag();
    void SwitchToAdditionalInfo();
    void HideAllCountryInfo();

protected:
    void OnCreate() override { SetInstance(this); }

private:
    // Does nothing without a texture.
    void ShowFlag(Texture* texture, const Country& country);
};

/// The header of a quiz: the question, its clock, the score and the feedback on an answer.
class GameScorePanel : public GenericPanelManagerWithTweens, public FlowPanel<GameScorePanel, IGameScorePanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(GameScorePanel)

    AUTHORED_REF(Label, CorrectAnswersCountLabel)
    AUTHORED_REF(Label, AnswersCountLabel)
    AUTHORED_REF(ProgressBar, Timer)
    AUTHORED_REF(AudioSource, TimerAudioSource)
    AUTHORED_TEXT(TimerAudioKey)
    AUTHORED_REFS(SceneObject, CorrectIndicators)
    AUTHORED_REFS(SceneObject, IncorrectIndicators)

    bool IsCounting() const { return m_isCounting; }
    // Starts afresh with a full bar, even if the clock is already running. The limit is in
    // seconds.
    void StartTimer(float timeLimit) override;
    void StopTimer() override;
    // May be called several times in a row; a single ResumeTimer undoes them all.
    void PauseTimer() override;
    // Does nothing unless a pause has stopped a running clock.
    void ResumeTimer() override;
    // Stops the bar and the sound and fills the bar, without changing IsCounting.
    void ResetTimer();
    // The share of the time left, from 1 down to 0, and 0 if the scene has no bar.
    float GetTimerValue() const;
    void SetTimerValue(float value);

    void UpdateCountry(const Country& country) override;
    // The number of answers shown is the sum of both, set against the settings' CountryLimit.
    void UpdateScoreLabelText(int correct, int incorrect) override;
    static std::string TaskCountText(int answered, int tasks);
    void ShowCorrectAnimation() override;
    void ShowIncorrectAnimation() override;
    // Also empties the question for the mode in the settings, and throws if that mode is not a
    // quiz's.
    void ClearAnimation() override;
    // Changes opacity only; the clock and the chosen card are left as they are.
    void SetQuestionHidden(bool hidden) override;
    // A capital and a country use the text label, a flag its texture; other modes throw
    // ArgumentError.
    void SwitchCountryInfo();

protected:
    void OnCreate() override;
    // Watches for the end of the time, which it finds by the game's clock and not by the bar.
    void Update() override;
    Task ShowPanelImplementation() override;

private:
    // Empty references in the list are skipped.
    static void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active);

    Sequence m_timerTween;
    // The game time at the last StartTimer, from which the limit is measured.
    Seconds m_roundStartTime{};
    bool m_isCounting = false;
    /// Whether the pause stopped a running clock, which only then comes back.
    bool m_pausedWhileCounting = false;
};

/// The result of a quiz, with its star.
class EndGamePanel : public ClickablesPanel, public FlowPanel<EndGamePanel, IEndGamePanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(EndGamePanel)

    AUTHORED_REF(SceneObject, TaskCompleteLabel)
    AUTHORED_REF(SceneObject, TaskIncompleteLabel)
    AUTHORED_REF(Label, TaskCount)
    AUTHORED_REF(Label, CorrectCount)
    AUTHORED_REF(Label, ProgressCount)
    AUTHORED_REF(Sprite, StarFill)
    AUTHORED_REF(GenericClickable, EndGameButton)
    AUTHORED(float, StarFillSeconds, 1)

    /// Refused: the panel shows only with its values.
    [[noreturn]] void ShowPanel() override;
    // `progress` is a percentage; it is shown as given, while the star is full from 80 on.
    void ShowPanel(int taskCount, int correctCount, int progress) override;
    // Fills the star from zero again with each call, even if a fill is running.
    void UpdateProgress(int taskCount, int correctCount, int progress);
    void SwitchTaskCompleteLabels(bool complete);
    void ResetValues();
    void HideAllGamePanels();
    // Plays the unlocking sound for a full star only.
    void OnFinishStarAnimation();
    float StarFillAmount() const;

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

private:
    Sequence m_starTween;
    // Where the running fill will end, so that a hiding can put the star there at once.
    float m_starTarget = 0;
};

/// The exit of every round; a quiz and training ask first.
class EndGameButtonPanel : public ClickablesPanel, public FlowPanel<EndGameButtonPanel, IEndGameButtonPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(EndGameButtonPanel)

    AUTHORED_REF(GenericQueryEscapePanelManager, GenericQueryEscapePanel)
    /// Of the `Deferred` that holds the query, when it is built only as it is first asked.
    AUTHORED_TEXT(GenericQueryEscapeScreenName)
    bool ShowExitConfirmationDialog = true;

    // With false, a click ends the round without a question.
    void SetShowExitConfirmationDialog(bool show) override { ShowExitConfirmationDialog = show; }
    void EndGame();
    // The answer that keeps the round: it lifts the pause set for the question.
    void CancelPressed();
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
};

/// Exploration's button that flies to a country drawn at random.
class RandomButtonPanel : public ClickablesPanel, public FlowPanel<RandomButtonPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(RandomButtonPanel)

    AUTHORED(float, MinCountryZoom, 8)
    AUTHORED(float, AnimationTimeSeconds, 2)

    void PlayRandomCountryAnimation(CountryClickable& country);
    // Takes half of AnimationTimeSeconds, like the zoom in that follows it.
    void PlayZoomOutAnimation();
    // Goes no closer than MinCountryZoom, even if the country would call for more.
    void PlayZoomOnCountryAnimation(const CountryClickable& country);

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task HidePanelImplementation() override;

private:
    // Zooms out, waits for the globe to come to rest and zooms in. The pointer is used again after
    // the wait, so the country must outlive the flight.
    Task Flight(CountryClickable* country);

    // Kept so that a new draw or the panel's hiding can end the flight between its two halves.
    TaskHandle m_flight;
};

/// Training's continent with the number of countries explored.
class TrainingSelectedContinentInfoPanel
    : public ClickablesPanel,
      public FlowPanel<TrainingSelectedContinentInfoPanel, ITrainingContinentInfoPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(TrainingSelectedContinentInfoPanel)

    AUTHORED_REF(Label, ContinentLabel)
    AUTHORED_REF(GenericClickable, InfoButton)
    AUTHORED_REF(Label, CountryCountField)

    void UpdateContinentLabel(ContinentType continent, int explored, int total) override;
    // Twelve explored of 54 give "12/54".
    static std::string CountryCount(int explored, int total);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
};

/// Training's selected country.
class TrainingSelectedCountryInfoPanel : public ClickablesPanel,
                                         public FlowPanel<TrainingSelectedCountryInfoPanel, ITrainingCountryInfoPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(TrainingSelectedCountryInfoPanel)

    AUTHORED_REF(Label, ContinentLabel)
    AUTHORED_REF(GenericClickable, InfoButton)
    AUTHORED_REF(GenericClickable, CloseButton)

    void UpdateCountryLabel(const Country& country) override;
    // Closing goes back to the continent, while the info button opens the country's card, which is
    // built first if need be.
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    // Takes the selected country from the training game, so the selection has to be made before
    // the panel is shown.
    Task ShowPanelImplementation() override;
};

} // namespace orbisk
