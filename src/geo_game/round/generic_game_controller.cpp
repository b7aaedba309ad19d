/*
 * Runs a quiz from countdown to result as coroutines on the main loop. The game routine draws a
 * country, flies the globe to a view of it and waits; a click or an expired timer starts a second
 * task that judges the answer, shows it and lowers the running flag on which the first one waits.
 * Both tasks share the asked country, the counts and the flags for running, timing and paused.
 * Cleanup stops both before it resets that state, and only an ended game, not a replaced one, also
 * restores the menu.
 */
#include "geo_game/round/generic_game_controller.h"

#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "geo_game/globe/globe_model.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/motion/globe_state_limit.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_debugger.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"
#include "platform/runtime/main_loop.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace orbisk {
namespace {

GamePanels& Panels()
{
    return GamePanels::Instance();
}

GlobeController* Globe()
{
    return GlobeController::Instance();
}

bool AnimationsSkipped()
{
    const GameDebugger* debugger = GameDebugger::Instance();
    return debugger && debugger->SkipGameAnimations();
}

} // namespace

Task GenericGameController::GameRoutine()
{
    const GameSettings settings = Settings();
    if (GlobeController* globe = Globe())
        globe->Animation.PlayChangeStateAnimation(settings.DefaultContinentGlobeState, 3);
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetGameColors(settings.Continent);
    // Clears a pause left over from before, which also sets the time scale back to 1.
    SetIsPaused(false);

    GameCountries.clear();
    if (const CountryDatabase* database = CountryDatabase::Instance()) {
        const CountryList continent = CountryDatabase::GetCountriesByContinent(
            CountryDatabase::ExcludeColonies(database->Countries), settings.Continent, 0);
        // Dealt pass by pass, so that a limit may be as large as it likes.
        m_deck = CountryDeck(continent, settings.CountryLimit);
    }

    // Quiz music starts only when neither the menu music nor that of an earlier quiz is still
    // playing, so a restart does not lay one over the other.
    if (!GameSounds::IsMainMusicPlaying() && (!m_gameMusic || !m_gameMusic->IsPlaying()))
        m_gameMusic = GameSounds::Play(GameMusicAudioKey);
    Show(Panels().GameScorePanel);
    if (IEndGameButtonPanel* button = Panels().EndGameButtonPanel.get()) {
        button->SetShowExitConfirmationDialog(true);
        button->ShowPanel();
    }
    ResetScore();

    if (ICounterPanel* counter = Panels().CounterPanel.get()) {
        counter->StartCountdown();
        // The panel is looked up afresh after each wait, since it may have gone meanwhile; the
        // quiz then starts without the rest of the countdown.
        while (Panels().CounterPanel && Panels().CounterPanel->IsCounting())
            co_await NextFrame();
    }
    Show(Panels().MapPanel);

    while (CountryClickable* question = NextQuestion()) {
        m_correctCountryClickable = question;
        co_await QuestionRound();
        m_correctCountryClickable = nullptr;
    }
    FinishGame();
}

CountryClickable* GenericGameController::NextQuestion()
{
    // The next pass is dealt only once the current one is used up, so what is left of a pass is
    // asked before anything from the next.
    if (GameCountries.empty() && !m_deck.IsEmpty())
        GameCountries = m_deck.DealPass();
    if (GameCountries.empty())
        return nullptr;
    CountryClickable* drawn = CountryDatabase::GetRandomCountry(GameCountries);
    // Relies on the draw returning a member of this list, since erasing at `end()` is undefined.
    // The removal keeps the country from being drawn again in this pass.
    GameCountries.erase(std::ranges::find(GameCountries, drawn));
    return drawn;
}

namespace {

/// `start` turned so that `place` lies at `point` of the screen, by a few steps of Newton's method; nothing if no
/// turn puts it there.
std::optional<GlobeState> ShowingAt(const GlobeController& globe, glm::vec3 place, glm::vec2 point, GlobeState start)
{
    // The slope is measured by a small turn instead of being derived: short enough to be nearly
    // straight, long enough not to drown in the rounding of single precision.
    constexpr float STEP = 0.01f; // degrees
    GlobeState view = start;
    const auto screenPointAt = [&](const GlobeState& state) { return globe.ProjectionOf(state).ToScreen(place); };
    for (int i = 0; i < 8; ++i) {
        GlobeState north = view;
        north.SetLatitude(view.Latitude() + STEP);
        GlobeState east = view;
        east.SetLongitude(view.Longitude() + STEP);
        const auto now = screenPointAt(view);
        const auto towardsNorth = screenPointAt(north);
        const auto towardsEast = screenPointAt(east);
        if (!now || !towardsNorth || !towardsEast)
            return std::nullopt;
        // The columns are the pixels that the place moves per degree of latitude and of longitude.
        // If a degree north moves it by (0, 10) and a degree east by (-8, 0), a gap of (16, 20)
        // needs a turn of 2 degrees in latitude and -2 in longitude.
        const glm::mat2 change((*towardsNorth - *now) / STEP, (*towardsEast - *now) / STEP);
        // Near zero, both turns move the place along the same line or hardly at all, and the
        // inverse would throw the view far off.
        if (std::abs(glm::determinant(change)) < 1e-6f)
            return std::nullopt;
        const glm::vec2 turn = glm::inverse(change) * (point - *now);
        view.SetLatitude(view.Latitude() + turn.x);
        view.SetLongitude(view.Longitude() + turn.y);
    }
    // The steps are not checked for convergence, so the final view is: it must bring the place
    // within one pixel of the point, else the caller falls back.
    const auto reached = screenPointAt(view);
    return reached && glm::distance(*reached, point) < 1 ? std::optional(view) : std::nullopt;
}

} // namespace

// Keeps the round's view if the country is large enough there and clear of card and rim. If only
// its position is bad, the globe turns but keeps the round's zoom; if it is too small, the view
// goes closer. A smaller zoom level is a closer view throughout.
GlobeState GenericGameController::QuestionView(const CountryClickable& asked, const GameSettings& settings)
{
    const GlobeState roundView = settings.DefaultContinentGlobeState;
    const GlobeModel* model = GlobeModel::Instance();
    if (!model)
        return roundView;
    const CountryList& countries = model->Database().Countries;
    // Found by address, because the index in the database is also the index into the model's world
    // data.
    const auto found = std::ranges::find(countries, &asked);
    if (found == countries.end())
        return roundView;
    const float area = model->World().countries[static_cast<std::size_t>(found - countries.begin())].mainland.area;
    // The globe's radius on the screen goes as one over the camera's size.
    const GlobeController& globe = model->Controller();
    // Constant for every zoom, so it can be measured at the current one. With a product of 1000,
    // an area of 0.01 and a fingertip of 1000 square pixels, the zoom below is 1000 * sqrt(0.01 /
    // 2500) = 2; the radius is then 500 and the land covers 0.01 * 500 * 500 = 2500 pixels, the
    // two and a half fingertips wanted.
    const float radiusTimesZoom = globe.Projection().RadiusInPixels() * globe.CurrentGlobeState().ZoomLevel();
    // Land is seldom round, and a neighbour's marker may stand on it: it is given two and a half times as much.
    const float fingertipZoom = radiusTimesZoom * std::sqrt(area / (2.5f * FingertipArea));
    // Kept where it is pressed below the card, and away from the globe's rim, where land is seen edge-on.
    const GlobeProjection projection = globe.ProjectionOf(roundView);
    // Screen y grows upwards here: on a screen 1000 high with a card of 200, a point is below the
    // card when y is under 800. A place without a screen point is not clear.
    const auto isClear = [&](std::optional<glm::vec2> point) {
        return point && point->y < projection.Camera.ScreenSize.y - QuestionCardBottom &&
               glm::distance(*point, projection.Camera.Middle()) < 0.8f * projection.RadiusInPixels();
    };
    // Otherwise turned towards the country, and so with the country in the middle of the screen, as far as the round
    // lets.
    GlobeState view = settings.GlobeLimit.ApplyRotationLimit(asked.ZoomedOnCountryState(1));
    if (fingertipZoom >= roundView.ZoomLevel()) {
        if (isClear(model->ScreenPointOf(asked, projection)))
            return roundView;
        // Large enough, but under the card or near the rim: turning is all it needs.
        view.SetZoomLevel(roundView.ZoomLevel());
        return view;
    }
    // A country that the round's closest zoom still leaves too small for a fingertip is asked closer, if need be
    // closer than the pupil may zoom; the pupil's own zoom keeps the round's limit. The globe zooms in about the
    // country where the round's view shows it: brought to the middle, it would be the answer.
    const float zoom = std::max(fingertipZoom, ClosestQuestionZoom);
    const glm::vec3 place =
        model->World().countries[static_cast<std::size_t>(found - countries.begin())].mainland.innerPlace;
    if (const std::optional<glm::vec2> point = projection.ToScreen(place); isClear(point)) {
        // A point clear of card and rim may still lie off the side of a narrow screen. With a
        // margin of 40, an x of -10 becomes 40.
        const glm::vec2 kept = glm::clamp(*point, glm::vec2(ScreenMargin),
                                          projection.Camera.ScreenSize - glm::vec2(ScreenMargin, QuestionCardBottom));
        GlobeState start = roundView;
        // The search changes only latitude and longitude, so this zoom holds for its result.
        start.SetZoomLevel(zoom);
        // A turn beyond the round's rotation limit is refused, and the centred view below takes
        // its place.
        if (const std::optional<GlobeState> closer = ShowingAt(globe, place, kept, start);
            closer && settings.GlobeLimit.IsInRotationLimit(*closer))
            return *closer;
    }
    view.SetZoomLevel(zoom);
    return view;
}

Task GenericGameController::QuestionRound()
{
    m_isRoundRunning = true;
    // The flight shows the pupil where to look before the time starts; no press counts until then.
    if (IMapPanel* map = Panels().MapPanel.get())
        map->SetCountriesClickEnabled(false);
    if (GlobeController* globe = Globe()) {
        const GlobeState view = QuestionView(*m_correctCountryClickable, Settings());
        // The round's limit would pull a closer question's view back out as soon as the flight ends; it is widened
        // to that view for the question, and no further.
        globe->CurrentGlobeLimit = Settings().GlobeLimit;
        // Only the closer bound moves: with a minimum of 0.5, a view at 0.3 lowers it to 0.3 and
        // one at 0.7 leaves it. Starting from the settings each time drops what the previous
        // question widened.
        if (view.ZoomLevel() < globe->CurrentGlobeLimit.MinGlobeState.ZoomLevel())
            globe->CurrentGlobeLimit.MinGlobeState.SetZoomLevel(view.ZoomLevel());
        if (!(view == globe->CurrentGlobeState())) {
            globe->Animation.PlayChangeStateAnimation(view, FlyToCountryAnimationDuration);
            if (!AnimationsSkipped())
                while (Globe() && Globe()->Animation.IsPlaying())
                    co_await NextFrame();
        }
    }
    if (IGameScorePanel* score = Panels().GameScorePanel.get()) {
        score->StartTimer(Settings().TimeLimit);
        score->UpdateCountry(*m_correctCountryClickable->Country);
    }
    // From here on `SetIsPaused` acts on the timer. A pause made during the flight did not reach
    // it, so it is applied right after the start.
    m_isTiming = true;
    if (m_isPaused)
        if (IGameScorePanel* score = Panels().GameScorePanel.get())
            score->PauseTimer();
    if (IMapPanel* map = Panels().MapPanel.get())
        map->SetCountriesClickEnabled(true);
    // Lowered by `EndRound`, a task of its own, once the answer has been shown.
    while (m_isRoundRunning)
        co_await NextFrame();
}

void GenericGameController::OnClickOnCountry(CountryClickable& clickable)
{
    // One answer per question: presses while the last one is still being shown are dropped.
    if (m_isPaused || m_endRoundRoutine.IsRunning())
        return;
    const ContinentType continent = Settings().Continent;
    // In a round of one continent, a press on another is no answer at all, not even a wrong one.
    if (continent != ContinentType::AllWorld && clickable.Country && clickable.Country->Continent() != continent)
        return;
    StartEndRound(&clickable);
}

void GenericGameController::TimerStopped()
{
    if (m_endRoundRoutine.IsRunning())
        return;
    // No country was pressed; `EndRound` counts that as incorrect.
    StartEndRound(nullptr);
}

void GenericGameController::StartEndRound(CountryClickable* clicked)
{
    // With the animations skipped the handling may end inside `Start`; the handle then counts as ended.
    m_endRoundRoutine = Tasks().Start(EndRound(clicked));
}

Task GenericGameController::EndRound(CountryClickable* clicked)
{
    if (!m_isRoundRunning)
        co_return;
    if (IMapPanel* map = Panels().MapPanel.get())
        map->SetCountriesClickEnabled(false);
    // Lowered before the answer is shown, so that resuming from a pause in that time does not set
    // the timer going again.
    m_isTiming = false;
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->PauseTimer();
    // The test for a press comes first, so a question that ran out of time is wrong even when the
    // debugger makes every answer correct.
    if (clicked && IsCorrectAnswer(clicked->Country)) {
        ++CorrectAnswersCount;
        co_await CorrectAnswerIndication();
    } else {
        ++IncorrectAnswersCount;
        co_await IncorrectAnswerIndication(clicked);
    }
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->ClearAnimation();
    // Comes last, because the game routine goes on to the next question as soon as it sees this.
    m_isRoundRunning = false;
}

Task GenericGameController::CorrectAnswerIndication()
{
    GameSounds::PlayCorrectAnswerSound();
    CountryClickable* asked = m_correctCountryClickable;
    asked->AnswerHighlighter.PlayOutlineAnimation(CorrectOutlineParameters, AnswerAnimationDuration);
    if (IGameScorePanel* score = Panels().GameScorePanel.get()) {
        score->ShowCorrectAnimation();
        score->UpdateScoreLabelText(CorrectAnswersCount, IncorrectAnswersCount);
    }
    if (AnimationsSkipped())
        co_return;
    while (asked->AnswerHighlighter.IsAnimationPlaying())
        co_await NextFrame();
}

Task GenericGameController::IncorrectAnswerIndication(CountryClickable* clicked)
{
    GameSounds::PlayIncorrectAnswerSound();
    CountryClickable* asked = m_correctCountryClickable;
    GlobeController* globe = Globe();
    if (globe) {
        GlobeState target = asked->ZoomedOnCountryState(0.1f);
        const float maxZoom = globe->CurrentGlobeLimit.MaxGlobeState.ZoomLevel();
        // Keeps the view of a large country from lying farther out than the round allows.
        if (target.ZoomLevel() > maxZoom)
            target.SetZoomLevel(maxZoom);
        globe->Animation.PlayChangeStateAnimation(target, FlyToCountryAnimationDuration);
    }
    // The outline on the pressed country lasts through the flight and the scaling of the right
    // one, so both can be seen together.
    if (clicked)
        clicked->AnswerHighlighter.PlayOutlineAnimation(IncorrectOutlineParameters,
                                                        FlyToCountryAnimationDuration + ScaleAnswerAnimationDuration);
    if (IGameScorePanel* score = Panels().GameScorePanel.get()) {
        score->ShowIncorrectAnimation();
        score->UpdateScoreLabelText(CorrectAnswersCount, IncorrectAnswersCount);
    }
    if (!AnimationsSkipped())
        while (Globe() && Globe()->Animation.IsPlaying())
            co_await NextFrame();
    // Starts after the flight, when the asked country has come into view.
    asked->AnswerHighlighter.PlayOutlineScaleAnimation(CorrectOutlineParameters, ScaleAnswerAnimationDuration,
                                                       WrongAnswerScaleFactor);
    if (AnimationsSkipped())
        co_return;
    while (asked->AnswerHighlighter.IsAnimationPlaying())
        co_await NextFrame();
    co_await BackToTheRoundsView();
}

// The answer may lie far off, and shown at its own size: the next question is asked over the whole continent again.
Task GenericGameController::BackToTheRoundsView()
{
    GlobeController* globe = Globe();
    if (!globe)
        co_return;
    globe->Animation.PlayChangeStateAnimation(Settings().DefaultContinentGlobeState, FlyToCountryAnimationDuration);
    while (Globe() && Globe()->Animation.IsPlaying())
        co_await NextFrame();
    // The limit widened for this question goes back to the round's only once the flight is over.
    if (GlobeController* back = Globe())
        back->CurrentGlobeLimit = Settings().GlobeLimit;
}

bool GenericGameController::IsCorrectAnswer(const Country* country) const
{
    const GameDebugger* debugger = GameDebugger::Instance();
    if (debugger && debugger->AlwaysCorrect())
        return true;
    if (!country || !m_correctCountryClickable)
        return false;
    const Country* asked = m_correctCountryClickable->Country;
    // A child counts for its parent, but not the other way round: when the parent is asked,
    // pressing the child is right; when the child is asked, pressing the parent is wrong.
    return country == asked || (country->ParentCountry() && country->ParentCountry() == asked);
}

void GenericGameController::ResetScore()
{
    CorrectAnswersCount = 0;
    IncorrectAnswersCount = 0;
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->UpdateScoreLabelText(0, 0);
}

void GenericGameController::SaveGameProgress(const GameSettings& settings, int progress)
{
    GameSaveManager::Save().SetProgress(settings.GameMode, settings.Continent, progress);
    GameSaveManager::SaveGameProgress();
}

// The game stays current after this, and `GameInProgress` true, until `EndGame` or a new start
// clears it.
void GenericGameController::FinishGame()
{
    m_isTiming = false;
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->StopTimer();
    Hide(Panels().MapPanel);
    if (GlobeController* globe = Globe())
        globe->CurrentInputController->SetControllerEnabledState(false, false);
    const GameSettings settings = Settings();
    const int progress = GameDataManager::CalculateProgress(CorrectAnswersCount, settings);
    SaveGameProgress(settings, progress);
    // The progress is already saved here; a game started from a book just shows no result panel.
    if (AppInteractionsHelper::BookContinent() != ContinentType::None)
        return;
    if (IEndGamePanel* end = Panels().EndGamePanel.get())
        end->ShowPanel(settings.CountryLimit, CorrectAnswersCount, progress);
}

void GenericGameController::CleanupGame()
{
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->ClearAnimation();
    // Must precede the resets below: a question or answer task still running would use the asked
    // country after it is set to null.
    Tasks().StopAll();
    // The task that waited for this outline is stopped, so the animation is brought to its end
    // here.
    if (m_correctCountryClickable)
        m_correctCountryClickable->AnswerHighlighter.FinishAnimation();
    m_correctCountryClickable = nullptr;
    ResetScore();
    m_endRoundRoutine = {};
    m_isRoundRunning = false;
    m_isTiming = false;
    GameCountries.clear();
    m_deck = {};
}

void GenericGameController::RestoreUI()
{
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetMenuColors();
    if (GlobeController* globe = Globe())
        globe->ResetGlobeState(1);
    Show(Panels().GameContinentSelectPanel);
    // The game may have been ended during its countdown, and the routine that waited for it is
    // gone.
    if (ICounterPanel* counter = Panels().CounterPanel.get())
        counter->StopCountdown();
    if (IGameScorePanel* score = Panels().GameScorePanel.get())
        score->StopTimer();
    Hide(Panels().GameScorePanel);
    Hide(Panels().EndGameButtonPanel);
    Hide(Panels().MapPanel);
}

void GenericGameController::PauseGame(bool paused)
{
    // A deliberate pause or resume takes over from the automatic one, so regaining the focus later
    // does not undo it.
    m_pausedByFocus = false;
    SetIsPaused(paused);
}

void GenericGameController::SetIsPaused(bool paused)
{
    m_isPaused = paused;
    MainLoop::Instance().SetTimeScale(paused ? 0 : 1);
    IGameScorePanel* score = Panels().GameScorePanel.get();
    if (!score)
        return;
    score->SetQuestionHidden(paused);
    // During the flight and while an answer is shown the timer is left alone; only the time scale
    // and the question's visibility change.
    if (!m_isTiming)
        return;
    if (paused)
        score->PauseTimer();
    else
        score->ResumeTimer();
}

void GenericGameController::OnApplicationFocus(bool hasFocus)
{
    // Only a pause made here is lifted here. If the player had already paused, the mark stays
    // unset and the quiz remains paused when the focus returns.
    if (!hasFocus && !m_isPaused) {
        SetIsPaused(true);
        m_pausedByFocus = true;
    } else if (hasFocus && m_pausedByFocus) {
        m_pausedByFocus = false;
        SetIsPaused(false);
    }
}

} // namespace orbisk
