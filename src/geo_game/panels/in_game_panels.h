#pragma once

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
class CounterPanel : public GenericPanelManagerWithTweens {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class CounterDirections { CountDown, CountUp };

    SCENE_INSTANCE(CounterPanel)

    /// The label whose object pops with every number.
    AUTHORED_REF(Label, CounterLabel)
    AUTHORED(float, StartDelay, 0.3F)
    AUTHORED(int, CyclesCount, 3)
    AUTHORED(float, CycleDuration, 0.7F)
    CounterDirections CountdownDirection = CounterDirections::CountDown;

    bool IsCounting() const { return m_isCounting; }
    void StartCountdown() { StartCountdown(StartDelay, CyclesCount, CycleDuration); }
    void StartCountdown(float startDelay, int cyclesCount, float cycleDuration);
    void StopCountdown();

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

private:
    Task Countdown(float startDelay, int cyclesCount, float cycleDuration);

    TaskHandle m_countdown;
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
    void UpdateAdditionalInfo(const Country& country);
    void SwitchToCountry();
    void SwitchToCapital() { SwitchToCountry(); }
    void SwitchToFlag();
    void SwitchToAdditionalInfo();
    void HideAllCountryInfo();

protected:
    void OnCreate() override { SetInstance(this); }

private:
    void ShowFlag(Texture* texture, const Country& country);
};

/// The header of a quiz: the question, its clock, the score and the feedback on an answer.
class GameScorePanel : public GenericPanelManagerWithTweens {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(GameScorePanel)

    AUTHORED_REF(Label, CorrectAnswersCountLabel)
    AUTHORED_REF(Label, AnswersCountLabel)
    AUTHORED_REF(ProgressBar, Timer)
    AUTHORED_REF(AudioSource, TimerAudioSource)
    AUTHORED_TEXT(TimerAudioKey)
    AUTHORED_REFS(SceneObject, CorrectIndicators)
    AUTHORED_REFS(SceneObject, IncorrectIndicators)

    bool IsCounting() const { return m_isCounting; }
    void StartTimer(float timeLimit);
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer();
    float GetTimerValue() const;
    void SetTimerValue(float value);

    void UpdateCountry(const Country& country);
    void UpdateScoreLabelText(int correct, int incorrect);
    static std::string TaskCountText(int answered, int tasks);
    void ShowCorrectAnimation();
    void ShowIncorrectAnimation();
    void ClearAnimation();
    void SwitchCountryInfo();

protected:
    void OnCreate() override { SetInstance(this); }
    void Update() override;
    Task ShowPanelImplementation() override;

private:
    static void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active);

    Sequence m_timerTween;
    Seconds m_roundStartTime{};
    bool m_isCounting = false;
    /// Whether the pause stopped a running clock, which only then comes back.
    bool m_pausedWhileCounting = false;
};

/// The result of a quiz, with its star.
class EndGamePanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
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
    [[noreturn]] void ShowPanel();
    void ShowPanel(int taskCount, int correctCount, int progress);
    void UpdateProgress(int taskCount, int correctCount, int progress);
    void SwitchTaskCompleteLabels(bool complete);
    void ResetValues();
    void HideAllGamePanels();
    void OnFinishStarAnimation();
    float StarFillAmount() const;

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

private:
    Sequence m_starTween;
    float m_starTarget = 0;
};

/// The exit of every round; a quiz and training ask first.
class EndGameButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(EndGameButtonPanel)

    AUTHORED_REF(GenericQueryEscapePanelManager, GenericQueryEscapePanel)
    bool ShowExitConfirmationDialog = true;

    void EndGame();
    void CancelPressed();
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

/// Exploration's button that flies to a country drawn at random.
class RandomButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(RandomButtonPanel)

    AUTHORED(float, MinCountryZoom, 8)
    AUTHORED(float, AnimationTimeSeconds, 2)

    void PlayRandomCountryAnimation(CountryClickable& country);
    void PlayZoomOutAnimation();
    void PlayZoomOnCountryAnimation(const CountryClickable& country);

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
    Task HidePanelImplementation() override;

private:
    Task Flight(CountryClickable* country);

    TaskHandle m_flight;
};

/// Training's continent with the number of countries explored.
class TrainingSelectedContinentInfoPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(TrainingSelectedContinentInfoPanel)

    AUTHORED_REF(Label, ContinentLabel)
    AUTHORED_REF(GenericClickable, InfoButton)
    AUTHORED_REF(Label, CountryCountField)

    void UpdateContinentLabel(ContinentType continent, int explored, int total);
    static std::string CountryCount(int explored, int total);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

/// Training's selected country.
class TrainingSelectedCountryInfoPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(TrainingSelectedCountryInfoPanel)

    AUTHORED_REF(Label, ContinentLabel)
    AUTHORED_REF(GenericClickable, InfoButton)
    AUTHORED_REF(GenericClickable, CloseButton)

    void UpdateCountryLabel(const Country& country);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;
};

} // namespace orbisk
