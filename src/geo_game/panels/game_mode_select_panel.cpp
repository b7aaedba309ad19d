/*
 * Runs the mode selection: each mode button shows how many of its continents have a star, and a
 * click leads on to a continent selection or straight into exploration. Whenever the panel is
 * shown, the buttons count their stars anew and compare them with the count last shown, which
 * decides between setting the star's fill at once and animating it. Hiding the panel brings any
 * running animation to its end state.
 */
#include "geo_game/panels/game_mode_select_panel.h"

#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/panels/menu_globe.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/service/app_interactions_helper.h"
#include "platform/errors.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "ui/escape/escape_menu_button_panel.h"

#include <QQmlInfo>
#include <fmt/format.h>

namespace orbisk {

QString GameModeClickable::ModeName() const
{
    return QString::fromStdString(EnumName(GameMode));
}

// An unknown name is reported as a QML warning and leaves the current mode unchanged.
void GameModeClickable::SetModeName(const QString& name)
{
    if (const auto mode = TryParseEnum<orbisk::GameMode>(name.toStdString()))
        GameMode = *mode;
    else
        qmlWarning(this) << name << " is no game mode";
}

void GameModeSelectPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().GameModeSelectPanel = this;
}

int GameModeClickable::GetGameModeStarCount() const
{
    return static_cast<int>(std::ranges::count_if(StarContinents, [this](ContinentType continent) {
        return GameDataManager::IsStarUnlocked(GameMode, continent);
    }));
}

void GameModeClickable::SetStarText(int starCount)
{
    if (StarTextLabel)
        StarTextLabel->SetText(fmt::format("{}/{}", starCount, StarContinentCount));
}

void GameModeClickable::SetFill(float amount)
{
    if (StarProgressFillSprite)
        StarProgressFillSprite->SetFillAmount(amount);
}

void GameModeClickable::SetStarCountWithoutAnimation(int starCount)
{
    // A tween still running would overwrite the fill set below.
    m_starProgressFillTween.Kill();
    m_fillTarget = GetSpriteFillAmount(starCount);
    SetFill(m_fillTarget);
    SetStarText(starCount);
}

void GameModeClickable::UpdateRadialStarFill(int starCount)
{
    m_starProgressFillTween.Kill();
    // Stored before the tween starts, so that `Hide` can jump to the final fill if the panel goes
    // away midway.
    m_fillTarget = GetSpriteFillAmount(starCount);
    // The text changes only when the star has filled.
    m_starProgressFillTween = Sequence(this)
                                  .Animate(GetSpriteFillAmount(m_prevStarCount), m_fillTarget, Seconds(StarFillSeconds),
                                           [this](float amount) { SetFill(amount); })
                                  .Call([this] { UpdateStarText(); });
}

// Animates only when the count has changed since the last update. The first update has nothing to
// compare with and sets the count directly; going from 2 to 3 stars later runs the fill from the
// share of 2 to the share of 3.
void GameModeClickable::UpdateStarProgress()
{
    const int starCount = GetGameModeStarCount();
    if (m_firstUpdate || starCount == m_prevStarCount) {
        m_firstUpdate = false;
        m_prevStarCount = starCount;
        SetStarCountWithoutAnimation(starCount);
        return;
    }
    UpdateRadialStarFill(starCount);
    // Must follow `UpdateRadialStarFill`, which reads the old count as the start of its animation.
    m_prevStarCount = starCount;
}

void GameModeClickable::Hide()
{
    if (!m_starProgressFillTween.IsPlaying())
        return;
    // Killing the tween keeps its final step from being relied on, so the fill and the text are
    // both set here.
    m_starProgressFillTween.Kill();
    SetFill(m_fillTarget);
    UpdateStarText();
}

void GameModeSelectPanel::UpdateStarProgress()
{
    for (const Ref<GameModeClickable>& button : GameModeClickablesWithStars)
        if (button)
            button->UpdateStarProgress();
}

Task GameModeSelectPanel::ShowPanelImplementation()
{
    SetGlobeInput(false, false);
    if (auto* back = AskFor<BackToMenuButtonPanel>(GameScreen::SelectionBars))
        back->ShowPanel();
    // As on the continents: only a book's game has a round to go back to.
    if (EscapeMenuButtonPanel* escape = EscapeMenuButtonPanel::Instance();
        escape && AppInteractionsHelper::BookContinent() != ContinentType::None)
        escape->ShowPanel();
    // Comes before the base class shows the panel, so the counts are already being brought up to
    // date as it appears.
    UpdateStarProgress();
    co_await ClickablesPanel::ShowPanelImplementation();
}

Task GameModeSelectPanel::HidePanelImplementation()
{
    if (BackToMenuButtonPanel* back = BackToMenuButtonPanel::Instance())
        back->HidePanel();
    if (EscapeMenuButtonPanel* escape = EscapeMenuButtonPanel::Instance())
        escape->HidePanel();
    for (const Ref<GameModeClickable>& button : GameModeClickablesWithStars)
        if (button)
            button->Hide();
    co_await ClickablesPanel::HidePanelImplementation();
}

void GameModeSelectPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    auto* button = qobject_cast<GameModeClickable*>(&clickable);
    if (!button)
        return;
    // The selection is hidden before the next panel is asked for or the game starts. Clicks on
    // anything but a mode button have returned above and leave it open.
    HidePanel();
    switch (button->GameMode) {
    case GameMode::Training:
        if (auto* training = AskFor<ContinentSelectPanel>(GameScreen::ContinentSelect)) {
            // The mode is set before showing, as the continent panel's buttons start their rounds
            // with it.
            training->GameMode = GameMode::Training;
            training->ShowPanel();
        }
        return;
    // Exploration covers the whole world, so it skips the continent selection.
    case GameMode::Exploration:
        GameController::StartGame(
            GameSettings{.GameMode = GameMode::Exploration, .Continent = ContinentType::AllWorld});
        return;
    // The three quizzes share one continent panel, which differs between them only by the mode it
    // is given.
    case GameMode::Country:
    case GameMode::Capital:
    case GameMode::Flag:
        if (auto* quiz = AskFor<GameContinentSelectPanel>(GameScreen::QuizContinentSelect)) {
            quiz->GameMode = button->GameMode;
            quiz->ShowPanel();
        }
        return;
    default:
        throw OutOfRangeError(fmt::format("gameMode: {}", EnumName(button->GameMode)));
    }
}

} // namespace orbisk
