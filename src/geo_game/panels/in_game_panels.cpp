/*
 * Runs what a round shows over the globe: the countdown, the question with its clock and score,
 * the result, the exit, the random flight and training's labels. The panels enter themselves in
 * `GamePanels` for the flow and find one another through their static instances. Work that lasts
 * over several frames is held in a task handle or a sequence, so that a restart or a hiding can
 * cut it short. Showing the countdown pauses the quiz's clock, and showing the result hides the
 * header, the exit and the pause menu. A question is switched and blanked first and filled with
 * its country afterwards.
 */
#include "geo_game/panels/in_game_panels.h"

#include "app_services/audio/audio_player.h"
#include "geo_game/globe/countries/country.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_sounds.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/training_game_controller.h"
#include "platform/errors.h"
#include "platform/runtime/main_loop.h"
#include "scene/widgets/label.h"
#include "scene/widgets/progress_bar.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "ui/escape/escape_menu_button_panel.h"
#include "ui/escape/escape_menu_panel.h"
#include "ui/escape/generic_query_escape_panel_manager.h"

#include <QImage>
#include <fmt/format.h>

namespace orbisk {
namespace {

// Handed to ZoomedOnCountryState for the second half of a random flight; the zoom that comes back
// is still capped there.
constexpr float COUNTRY_SCREEN_SHARE = 0.1F;
// The percentage that fills the star: 40 fills half of it, 80 and above all of it.
constexpr float FULL_STAR_PROGRESS = 80;

// The clock's start and its end are both read from here, so that they can be compared.
Seconds GameClock()
{
    return MainLoop::Instance().GameTime();
}

// Lets a caller pass an instance that may be null, as a panel built late has none before its
// screen is built.
template <class Panel>
void Hide(Panel* panel)
{
    if (panel)
        panel->HidePanel();
}

} // namespace

// ---- The countdown

void CounterPanel::StartCountdown(float startDelay, int cyclesCount, float cycleDuration)
{
    // A countdown that still runs is ended before its handle and tween are reused. StopCountdown
    // returns early when nothing is counting, so a panel that is visible all the same is hidden by
    // the check below.
    StopCountdown();
    if (VisibilityState() != VisibilityStates::Hidden)
        HidePanel();
    ShowPanel();
    m_countdown = StartTask(Countdown(startDelay, cyclesCount, cycleDuration));
}

// Shows one number per step and waits for its tween before the next. With three cycles, counting
// down takes four steps and shows 3, 2, 1, 0, while counting up takes three and shows 1, 2, 3.
Task CounterPanel::Countdown(float startDelay, int cyclesCount, float cycleDuration)
{
    m_isCounting = true;
    if (CounterLabel)
        CounterLabel->SetText("");
    co_await Wait(Seconds(startDelay));
    const bool down = CountdownDirection == CounterDirections::CountDown;
    for (int step = 0; step < (down ? cyclesCount + 1 : cyclesCount); ++step) {
        while (m_counterTweenScale.IsPlaying())
            co_await NextFrame();
        if (CounterLabel) {
            CounterLabel->SetText(std::to_string(down ? cyclesCount - step : step + 1));
            QQuickItem& number = *CounterLabel;
            // The number jumps to 1.6 times its size and shrinks back over the cycle. The tween is
            // also the step's clock, as the next step waits until it is over.
            number.setScale(1.6);
            m_counterTweenScale = Sequence(this).Animate(number, "scale", 1, Seconds(cycleDuration));
        }
        // Without a label no tween runs, so a plain wait gives the step its length.
        if (!CounterLabel)
            co_await Wait(Seconds(cycleDuration));
    }
    // The last number gets its full cycle before the panel goes.
    while (m_counterTweenScale.IsPlaying())
        co_await NextFrame();
    StopCountdown();
}

void CounterPanel::StopCountdown()
{
    // A stop without a running countdown must not hide the panel or touch its tween.
    if (!m_isCounting)
        return;
    // Lowered before the hiding, so that IsCounting is already false while the panel goes, and a
    // nested stop returns at once.
    m_isCounting = false;
    HidePanel();
    m_counterTweenScale.Kill();
    // The countdown may be what stops itself; its frame goes at its next wait.
    m_countdown.Stop();
}

// The quiz's clock must not run on behind the countdown. The hiding below does not resume it, so
// that is left to the caller.
Task CounterPanel::ShowPanelImplementation()
{
    if (GameScorePanel* score = GameScorePanel::Instance())
        score->PauseTimer();
    Object().setOpacity(1);
    co_return;
}

Task CounterPanel::HidePanelImplementation()
{
    Object().setOpacity(0);
    co_return;
}

// ---- The question

void GameScoreCountryInfo::ShowFlag(Texture* texture, const Country& country)
{
    // A country without a flag path gets an empty image, or the flag of the previous question
    // would stay.
    if (texture)
        texture->SetImage(country.Flag().empty() ? QImage() : QImage(QString::fromStdString(country.Flag())));
}

// Fills the part that suits the mode, but does not make it visible. It has to run after
// SwitchToCountry or SwitchToFlag, since those blank what is filled here.
void GameScoreCountryInfo::UpdateCountry(const Country& country)
{
    switch (GameController::Settings().GameMode) {
    case GameMode::Flag:
        ShowFlag(FlagModeSprite, country);
        break;
    case GameMode::Capital:
        if (CountryLabel)
            CountryLabel->SetTextKey(country.CapitalKey());
        break;
    case GameMode::Country:
        if (CountryLabel)
            CountryLabel->SetTextKey(country.TwoSymbolCode());
        break;
    default:
        throw ArgumentError("Unknown game mode");
    }
    // The answer card is filled together with the question, so that a wrong answer only has to
    // switch to it.
    UpdateAdditionalInfo(country);
}

void GameScoreCountryInfo::UpdateAdditionalInfo(const Country& country)
{
    if (InfoCountryLabel)
        InfoCountryLabel->SetTextKey(country.TwoSymbolCode());
    if (InfoCapitalLabel)
        InfoCapitalLabel->SetTextKey(country.CapitalKey());
    ShowFlag(InfoFlagSprite, country);
}

// The casts give the braced list a single element type, without which the loop would not compile.
// Parts that the scene leaves out are skipped.
void GameScoreCountryInfo::HideAllCountryInfo()
{
    for (SceneObject* part : {static_cast<SceneObject*>(CountryLabel.get()),
                              static_cast<SceneObject*>(FlagModeSprite.get()), AdditionalInfo.get(), MainInfo.get()})
        if (part)
            part->SetActive(false);
}

void GameScoreCountryInfo::SwitchToCountry()
{
    HideAllCountryInfo();
    if (MainInfo)
        MainInfo->SetActive(true);
    if (CountryLabel) {
        CountryLabel->SetActive(true);
        // The old text goes now, so that it is not seen before UpdateCountry sets the new one.
        CountryLabel->SetText("");
    }
}

void GameScoreCountryInfo::SwitchToFlag()
{
    HideAllCountryInfo();
    if (MainInfo)
        MainInfo->SetActive(true);
    if (FlagModeSprite) {
        FlagModeSprite->SetActive(true);
        FlagModeSprite->SetImage({});
    }
}

// Only changes what is visible; the texts and the flag were set by the last UpdateCountry.
void GameScoreCountryInfo::SwitchToAdditionalInfo()
{
    HideAllCountryInfo();
    if (AdditionalInfo)
        AdditionalInfo->SetActive(true);
}

// ---- The header of a quiz

void GameScorePanel::StartTimer(float timeLimit)
{
    // Two measures of time start here. The tween moves the bar over `timeLimit`, while Update
    // decides the end by the settings' TimeLimit, so the bar and the end agree only if the caller
    // passes that same value.
    m_isCounting = true;
    m_pausedWhileCounting = false;
    m_roundStartTime = GameClock();
    // Kills the tween of an earlier question and fills the bar. It also silences the audio source,
    // so the new sound may start only after it.
    ResetTimer();
    // Linear, so that the bar shows the share of time left: with a limit of 20 seconds it stands
    // at 0.5 after 10.
    m_timerTween =
        Sequence(this)
            .Animate(
                1, 0, Seconds(timeLimit), [this](float value) { SetTimerValue(value); }, QEasingCurve::Linear)
            .Call([source = TimerAudioSource] {
                if (source)
                    source->Stop();
            });
    if (TimerAudioSource && !TimerAudioKey.empty())
        AudioPlayer::Play(TimerAudioSource.get(), TimerAudioKey);
}

void GameScorePanel::StopTimer()
{
    m_isCounting = false;
    // Forgets an earlier pause as well, or a later ResumeTimer would set a stopped clock counting.
    m_pausedWhileCounting = false;
    ResetTimer();
}

void GameScorePanel::PauseTimer()
{
    // A second pause over the first must not forget that the clock was counting before either.
    m_pausedWhileCounting = m_pausedWhileCounting || m_isCounting;
    // With the flag down Update returns early, so a paused clock cannot run out.
    m_isCounting = false;
    m_timerTween.Pause();
    if (TimerAudioSource && TimerAudioSource->IsPlaying())
        AudioPlayer::Pause(*TimerAudioSource);
}

void GameScorePanel::ResumeTimer()
{
    // Reads and clears the mark in one step. A clock that was not counting before the pause stays
    // still, and a second resume does nothing.
    if (!std::exchange(m_pausedWhileCounting, false))
        return;
    m_isCounting = true;
    m_timerTween.Play();
    if (TimerAudioSource)
        AudioPlayer::UnPause(*TimerAudioSource);
}

// Leaves the counting flag alone: StartTimer raises it beforehand, StopTimer and Update lower it.
void GameScorePanel::ResetTimer()
{
    m_timerTween.Kill();
    if (TimerAudioSource)
        TimerAudioSource->Stop();
    SetTimerValue(1);
}

float GameScorePanel::GetTimerValue() const
{
    return Timer ? Timer->Value() : 0;
}

void GameScorePanel::SetTimerValue(float value)
{
    if (Timer)
        Timer->SetValue(value);
}

void GameScorePanel::Update()
{
    // The limit itself still counts. With a start at 100 seconds and a limit of 20, the first
    // frame later than 120 ends the question.
    if (!m_isCounting || GameClock() <= m_roundStartTime + Seconds(GameController::Settings().TimeLimit))
        return;
    // Lowered before the quiz is told, so that the end is reported once, and a clock that
    // TimerStopped may start again is not stopped from here.
    m_isCounting = false;
    ResetTimer();
    // The quiz's instance may exist while another game is being played; only the current game
    // hears of the end.
    if (GenericGameController* quiz = GenericGameController::Instance(); quiz && GameController::CurrentGame() == quiz)
        quiz->TimerStopped();
}

void GameScorePanel::UpdateCountry(const Country& country)
{
    if (GameScoreCountryInfo* info = GameScoreCountryInfo::Instance())
        info->UpdateCountry(country);
}

std::string GameScorePanel::TaskCountText(int answered, int tasks)
{
    return fmt::format("{}/{}", answered, tasks);
}

// Five right and two wrong answers with a limit of 20 show "5" and "7/20".
void GameScorePanel::UpdateScoreLabelText(int correct, int incorrect)
{
    if (CorrectAnswersCountLabel)
        CorrectAnswersCountLabel->SetText(std::to_string(correct));
    if (AnswersCountLabel)
        AnswersCountLabel->SetText(TaskCountText(correct + incorrect, GameController::Settings().CountryLimit));
}

void GameScorePanel::SetAll(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

// The indicators stay on until ClearAnimation, and the question stays in view.
void GameScorePanel::ShowCorrectAnimation()
{
    SetAll(CorrectIndicators, true);
}

// Unlike a right answer, a wrong one replaces the question by the card with the country's name,
// capital and flag.
void GameScorePanel::ShowIncorrectAnimation()
{
    SetAll(IncorrectIndicators, true);
    if (GameScoreCountryInfo* info = GameScoreCountryInfo::Instance())
        info->SwitchToAdditionalInfo();
}

// Makes ready for the next question. It blanks the question too, so UpdateCountry has to follow
// it, not precede it.
void GameScorePanel::ClearAnimation()
{
    SetAll(CorrectIndicators, false);
    SetAll(IncorrectIndicators, false);
    SwitchCountryInfo();
}

// Works by opacity and leaves the active flags alone, so that the card chosen by the last switch
// is still the chosen one when the question comes back.
void GameScorePanel::SetQuestionHidden(bool hidden)
{
    if (GameScoreCountryInfo* info = GameScoreCountryInfo::Instance()) {
        for (SceneObject* part : {info->MainInfo.get(), info->AdditionalInfo.get()}) {
            if (part)
                part->setOpacity(hidden ? 0 : 1);
        }
        // The whole header goes, so that the pause menu does not stand over an empty card.
        info->Object().setOpacity(hidden ? 0 : 1);
    }
}

// The mode is checked even when there is no card, so a mode without a question throws in either
// case.
void GameScorePanel::SwitchCountryInfo()
{
    GameScoreCountryInfo* info = GameScoreCountryInfo::Instance();
    switch (GameController::Settings().GameMode) {
    case GameMode::Country:
    case GameMode::Capital:
        if (info)
            info->SwitchToCountry();
        return;
    case GameMode::Flag:
        if (info)
            info->SwitchToFlag();
        return;
    default:
        throw ArgumentError("Unknown game mode");
    }
}

Task GameScorePanel::ShowPanelImplementation()
{
    // Takes away the last answer's feedback before the header comes into view. The settings must
    // already hold a quiz's mode, or this throws.
    ClearAnimation();
    co_await GenericPanelManagerWithTweens::ShowPanelImplementation();
}

// ---- The result

void EndGamePanel::ShowPanel()
{
    throw NotImplementedError("The result panel shows only with its values");
}

void EndGamePanel::ShowPanel(int taskCount, int correctCount, int progress)
{
    // Named with its class, because the ShowPanel without values is overridden here to throw.
    AbstractGenericPanelManager::ShowPanel();
    UpdateProgress(taskCount, correctCount, progress);
}

float EndGamePanel::StarFillAmount() const
{
    return StarFill ? StarFill->FillAmount() : 0;
}

// The labels ask GameDataManager whether the task is complete, while the star's fill is worked out
// here; changing FULL_STAR_PROGRESS does not move the labels' threshold.
void EndGamePanel::UpdateProgress(int taskCount, int correctCount, int progress)
{
    SwitchTaskCompleteLabels(GameDataManager::IsTaskComplete(progress));
    if (TaskCount)
        TaskCount->SetText(std::to_string(taskCount));
    if (CorrectCount)
        CorrectCount->SetText(std::to_string(correctCount));
    if (ProgressCount)
        ProgressCount->SetText(fmt::format("{}%", progress));
    // A progress of 60 gives 0.75, and 100 would give 1.25 but is held at 1. The target is kept
    // for a hiding that comes in mid-fill.
    m_starTarget = std::clamp(static_cast<float>(progress) / FULL_STAR_PROGRESS, 0.0F, 1.0F);
    m_starTween.Kill();
    m_starTween = Sequence(this)
                      .Animate(0, m_starTarget, Seconds(StarFillSeconds),
                               [this](float amount) {
                                   if (StarFill)
                                       StarFill->SetFillAmount(amount);
                               })
                      .Call([this] { OnFinishStarAnimation(); });
}

void EndGamePanel::SwitchTaskCompleteLabels(bool complete)
{
    if (TaskCompleteLabel)
        TaskCompleteLabel->SetActive(complete);
    if (TaskIncompleteLabel)
        TaskIncompleteLabel->SetActive(!complete);
}

void EndGamePanel::ResetValues()
{
    if (StarFill)
        StarFill->SetFillAmount(0);
}

// Clears the view for the result. Instances that do not exist are passed over.
void EndGamePanel::HideAllGamePanels()
{
    Hide(GameScorePanel::Instance());
    Hide(EndGameButtonPanel::Instance());
    if (EscapeMenuPanel* menu = EscapeMenuPanel::Instance())
        menu->HidePanel();
    // The menus' query, if it has been built.
    Hide(Deferred::Find<GenericQueryEscapePanelManager>(GameScreen::Query, Object(), false));
    Hide(EscapeMenuButtonPanel::Instance());
}

void EndGamePanel::OnFinishStarAnimation()
{
    // At 80 and above the clamped target is exactly 1, so the comparison can hold if the tween
    // ends on its target. A progress of 79 stops at 0.9875 and stays silent.
    if (StarFillAmount() == 1)
        GameSounds::PlayStarUnlockSound();
}

Task EndGamePanel::ShowPanelImplementation()
{
    // The star may still be filled from an earlier result, and must not come into view that way.
    ResetValues();
    HideAllGamePanels();
    co_await ClickablesPanel::ShowPanelImplementation();
}

Task EndGamePanel::HidePanelImplementation()
{
    // A fill cut short is put at its end at once, so that the star goes out of view with the
    // amount earned.
    if (m_starTween.IsPlaying()) {
        m_starTween.Kill();
        if (StarFill)
            StarFill->SetFillAmount(m_starTarget);
    }
    co_await ClickablesPanel::HidePanelImplementation();
}

void EndGamePanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // Any click closes the result, but only the end button ends the game.
    HidePanel();
    if (IsNotNullAndEqualsTo(EndGameButton, clickable))
        GameController::EndGame();
}

// ---- The exit

void EndGameButtonPanel::EndGame()
{
    // Reached directly from a click when no question is asked, and as the query's first callback
    // when one is.
    GameController::EndGame();
    HidePanel();
}

void EndGameButtonPanel::CancelPressed()
{
    // Takes back the pause that the click set before the question was shown.
    GameController::Pause(false);
}

void EndGameButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    // The query is looked up at the first click that needs it and then kept. The last argument
    // asks for it to be built only if the question will really be put.
    if (!GenericQueryEscapePanel && !GenericQueryEscapeScreenName.empty())
        GenericQueryEscapePanel = Deferred::Find<GenericQueryEscapePanelManager>(GenericQueryEscapeScreenName, Object(),
                                                                                 ShowExitConfirmationDialog);
    // Without a query in the scene the exit still works; it just does not ask.
    if (!ShowExitConfirmationDialog || !GenericQueryEscapePanel) {
        EndGame();
        return;
    }
    GameController::Pause(true);
    GenericQueryEscapePanel->ShowPanel("continentsQuery", {this, &EndGameButtonPanel::EndGame},
                                       {this, &EndGameButtonPanel::CancelPressed});
}

// ---- A random country

void RandomButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    GlobeController* globe = GlobeController::Instance();
    const CountryDatabase* database = CountryDatabase::Instance();
    // A click while the globe is still moving is dropped, so a flight is not interrupted by the
    // next draw.
    if (!globe || !database || globe->Animation.IsPlaying())
        return;
    CountryClickable* country =
        CountryDatabase::GetRandomCountry(CountryDatabase::ExcludeColonies(database->Countries));
    GameController::CountryClicked(*country);
    PlayRandomCountryAnimation(*country);
}

void RandomButtonPanel::PlayRandomCountryAnimation(CountryClickable& country)
{
    // An earlier flight may be waiting for its zoom in, and would steer the globe against the new
    // one.
    m_flight.Stop();
    m_flight = StartTask(Flight(&country));
}

// Takes the first half of the time, with the zoom in taking the other: 2 seconds give 1 and 1. The
// globe must exist, which the callers check.
void RandomButtonPanel::PlayZoomOutAnimation()
{
    GlobeController& globe = *GlobeController::Instance();
    globe.Animation.PlayZoomOutAnimation(globe.CurrentGlobeLimit.MaxGlobeState.ZoomLevel(), AnimationTimeSeconds / 2);
}

void RandomButtonPanel::PlayZoomOnCountryAnimation(const CountryClickable& country)
{
    GlobeState state = country.ZoomedOnCountryState(COUNTRY_SCREEN_SHARE);
    // Despite its name, MinCountryZoom is an upper bound here: with 8, a zoom of 12 becomes 8 and
    // one of 5 stays 5.
    state.SetZoomLevel(std::min(state.ZoomLevel(), MinCountryZoom));
    GlobeController::Instance()->Animation.PlayChangeStateAnimation(state, AnimationTimeSeconds / 2);
}

Task RandomButtonPanel::Flight(CountryClickable* country)
{
    PlayZoomOutAnimation();
    // The instance is asked for again after every wait, as the globe may be gone by the next
    // frame.
    while (GlobeController::Instance() && GlobeController::Instance()->Animation.IsPlaying())
        co_await NextFrame();
    if (GlobeController::Instance())
        PlayZoomOnCountryAnimation(*country);
}

Task RandomButtonPanel::HidePanelImplementation()
{
    // Otherwise the zoom in could still start after the panel has been hidden.
    m_flight.Stop();
    co_await ClickablesPanel::HidePanelImplementation();
}

// ---- Training

std::string TrainingSelectedContinentInfoPanel::CountryCount(int explored, int total)
{
    return fmt::format("{}/{}", explored, total);
}

void TrainingSelectedContinentInfoPanel::UpdateContinentLabel(ContinentType continent, int explored, int total)
{
    // The enumerator's name serves as the text key, so renaming a continent in the enum changes
    // the text that is looked up.
    if (ContinentLabel)
        ContinentLabel->SetTextKey(EnumName(continent));
    if (CountryCountField)
        CountryCountField->SetText(CountryCount(explored, total));
}

void TrainingSelectedContinentInfoPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    if (IsNotNullAndEqualsTo(InfoButton, clickable))
        HidePanel();
}

void TrainingSelectedCountryInfoPanel::UpdateCountryLabel(const Country& country)
{
    // The label shows the country here, whatever its name says; the two-symbol code is the text
    // key.
    if (ContinentLabel)
        ContinentLabel->SetTextKey(country.TwoSymbolCode());
}

Task TrainingSelectedCountryInfoPanel::ShowPanelImplementation()
{
    const TrainingGameController* training = TrainingGameController::Instance();
    // With no training game, no selection or a selection without its country, the label keeps its
    // last text.
    if (const CountryClickable* selected = training ? training->SelectedClickable : nullptr;
        selected && selected->Country)
        UpdateCountryLabel(*selected->Country);
    co_await ClickablesPanel::ShowPanelImplementation();
}

void TrainingSelectedCountryInfoPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    if (IsNotNullAndEqualsTo(CloseButton, clickable)) {
        // The panel does not hide itself here; the change back to the continent is the training
        // game's.
        if (TrainingGameController* training = TrainingGameController::Instance())
            training->SwitchPanelsToContinent();
    } else if (IsNotNullAndEqualsTo(InfoButton, clickable)) {
        // The card's showing hides this panel, and its hiding brings it back.
        if (auto* card = AskFor<CountryInfoPanel>(GameScreen::CountryCard))
            card->ShowPanel();
    }
}

// ---- Entering the flow's panels

void CounterPanel::OnCreate()
{
    // The instance serves the panels that look for one another, the slot serves the flow. The
    // panels below enter themselves in the same way.
    SetInstance(this);
    GamePanels::Instance().CounterPanel = this;
}

void GameScorePanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().GameScorePanel = this;
}

void EndGamePanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().EndGamePanel = this;
}

void EndGameButtonPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().EndGameButtonPanel = this;
}

void RandomButtonPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().RandomButtonPanel = this;
}

void TrainingSelectedContinentInfoPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().TrainingSelectedContinentInfoPanel = this;
}

void TrainingSelectedCountryInfoPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().TrainingSelectedCountryInfoPanel = this;
}

} // namespace orbisk
