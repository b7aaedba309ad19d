/*
 * Runs the screens on which a continent is chosen, for the plain selection and for the quiz with
 * its locks, stars and progress. Showing a selection brings up its companions (back button, info
 * bar and, after a start from a book, the escape button) before the continents themselves, and
 * hiding it takes them down again. A click on a continent closes the panel, writes the panel's
 * game mode into that continent's settings and starts the game. A start from a book changes what
 * several clicks do, so handlers ask for it first.
 */
#include "geo_game/panels/continent_select_panels.h"

#include "app_services/localization/label_localizer_boss.h"
#include "geo_game/panels/game_mode_select_panel.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/panels/main_menu_panels.h"
#include "geo_game/panels/menu_globe.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"
#include "scene/widgets/label.h"
#include "ui/escape/escape_menu_button_panel.h"

#include <fmt/format.h>

namespace orbisk {
namespace {

constexpr float LOCK_MESSAGE_SECONDS = 5;

// A missing key gives empty text, so callers need no check of their own.
std::string Line(const std::string& key)
{
    return LabelLocalizerBoss::GetLineByKeyFromGlobalBoss(key).value_or("");
}

bool IsStartedFromBook()
{
    return AppInteractionsHelper::BookContinent() != ContinentType::None;
}

} // namespace

// The order matters: `SetProgress` reads `m_starUnlocked`, and `SetLockAndStarSpriteState` reads
// both flags, so each is stored before the call that needs it.
void GameContinentClickable::UpdateData(bool unlocked, bool starUnlocked, int progress)
{
    m_progress = progress;
    m_starUnlocked = starUnlocked;
    SetProgress(unlocked, progress);
    m_unlocked = unlocked;
    SetLockAndStarSpriteState();
}

void GameContinentClickable::SetProgress(bool unlocked, int progress)
{
    if (!ProgressLabel)
        return;
    // A percentage shows only between unlocking and the star. At 45 an unlocked continent reads
    // "45%"; a locked or starred one has its label emptied, which also clears an older value.
    ProgressLabel->SetText(unlocked && !m_starUnlocked ? fmt::format("{}%", progress) : "");
}

void GameContinentClickable::SetLockAndStarSpriteState()
{
    // Each sprite is optional, and a button without one skips that part.
    if (PinActive)
        PinActive->SetActive(m_unlocked);
    if (PinInactive)
        PinInactive->SetActive(!m_unlocked);
    if (Star)
        Star->setOpacity(m_starUnlocked ? 1 : 0);
    if (LockedSprite)
        LockedSprite->setOpacity(m_unlocked ? 0 : 1);
}

void GameContinentClickable::OnClick()
{
    // A locked continent does not reach the base class's click handling. It explains how to unlock
    // it instead, or does nothing after a start from a book.
    if (Unlocked()) {
        ContinentClickable::OnClick();
        return;
    }
    if (IsStartedFromBook())
        return;
    if (auto* message = AskFor<MessagePanel>(GameScreen::SelectionBars))
        message->ShowContinentMessage(ContinentGameSettings->Continent, LOCK_MESSAGE_SECONDS);
}

void ContinentSelectPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // Whatever is not a continent counts as the way back to the main menu, except after a start
    // from a book, when it is ignored.
    if (auto* continent = qobject_cast<ContinentClickable*>(&clickable)) {
        HidePanel();
        // Must come before `StartGame`, which is given these settings. The button's own settings
        // are changed, so the mode stays in them afterwards.
        continent->ContinentGameSettings->GameMode = GameMode;
        GameController::StartGame(*continent->ContinentGameSettings);
        return;
    }
    if (IsStartedFromBook())
        return;
    HidePanel();
    if (MainMenuPanel* menu = MainMenuPanel::Instance())
        menu->ShowPanel();
}

// Shared by both selection panels. The side panels are asked to show at once, while the continents
// wait until the globe's flight is over.
Task ContinentSelectPanel::ShowSelection()
{
    SetGlobeInput(true, false);
    if (auto* back = AskFor<BackToGameModeSelectButtonPanel>(GameScreen::SelectionBars))
        back->ShowPanel();
    // Before a round there is nothing to pause or restart; after a book's round, the pause menu is the way back.
    if (auto* escape = EscapeMenuButtonPanel::Instance(); escape && IsStartedFromBook())
        escape->ShowPanel();
    if (auto* info = AskFor<ContinentSelectInfoPanel>(GameScreen::SelectionBars)) {
        info->SetGameMode(GameMode);
        info->ShowPanel();
    }
    co_await WaitForGlobeFlight();
    co_await ClickablesPanel::ShowPanelImplementation();
}

Task ContinentSelectPanel::ShowPanelImplementation()
{
    return ShowSelection();
}

Task ContinentSelectPanel::HidePanelImplementation()
{
    // Looks up existing instances and skips those that are absent, where showing goes through
    // `AskFor` with a screen.
    if (auto* back = BackToGameModeSelectButtonPanel::Instance())
        back->HidePanel();
    if (auto* escape = EscapeMenuButtonPanel::Instance())
        escape->HidePanel();
    if (auto* info = ContinentSelectInfoPanel::Instance())
        info->HidePanel();
    co_await ClickablesPanel::HidePanelImplementation();
}

void ContinentSelectPanel::RegisterInstance()
{
    SetInstance(this);
    GamePanels::Instance().ContinentSelectPanel = this;
}

// Does not call the base version, so the `ContinentSelectPanel` entry of `GamePanels` is left for
// the plain selection.
void GameContinentSelectPanel::RegisterInstance()
{
    SetInstance(this);
    GamePanels::Instance().GameContinentSelectPanel = this;
}

// Includes inactive buttons. The pointers lead into settings that the buttons hold, so they must
// not be kept longer than those.
std::vector<GameSettings*> GameContinentSelectPanel::ContinentSettings()
{
    std::vector<GameSettings*> settings;
    for (ContinentClickable* button : FindAllInChildren<ContinentClickable>(Inactive::Include))
        settings.push_back(button->ContinentGameSettings.get());
    return settings;
}

void GameContinentSelectPanel::Start()
{
    // Progress may arrive while the panel is already showing, and the buttons are then brought up
    // to date.
    if (GameDataManager* data = GameDataManager::Instance())
        data->OnGameProgressLoaded.Add(this, &GameContinentSelectPanel::UpdateContinentClickables);
}

// The parameter's type is qualified because the member `GameMode` hides the type's name inside the
// class.
void GameContinentSelectPanel::SetGameMode(orbisk::GameMode mode)
{
    GameMode = mode;
    UpdateContinentClickables();
}

void GameContinentSelectPanel::UpdateContinentClickables()
{
    // A panel out of sight is not refreshed. A mode set meanwhile is still stored, and
    // `ShowPanelImplementation` applies it again.
    if (VisibilityState() == VisibilityStates::Hidden || VisibilityState() == VisibilityStates::Disappearing)
        return;
    for (const Ref<GameContinentClickable>& button : ContinentClickables) {
        if (!button)
            continue;
        const ContinentType continent = button->ContinentGameSettings->Continent;
        // One progress value feeds both the star and the percentage, so the two cannot disagree.
        const int progress = GameSaveManager::Save().GetProgress(GameMode, continent);
        button->UpdateData(GameDataManager::IsContinentUnlocked(GameMode, continent),
                           GameDataManager::IsStarUnlocked(progress), progress);
    }
}

Task GameContinentSelectPanel::ShowPanelImplementation()
{
    SetGameMode(GameMode);
    if (!IsStartedFromBook())
        UpdateContinentClickables();
    co_await ShowSelection();
}

Task GameContinentSelectPanel::HidePanelImplementation()
{
    // The message is a panel of its own and would otherwise outlast the selection it explains.
    if (MessagePanel* message = MessagePanel::Instance())
        message->HidePanel();
    co_await ContinentSelectPanel::HidePanelImplementation();
}

void ContinentSelectInfoPanel::SetGameMode(GameMode mode)
{
    m_gameMode = mode;
    UpdateGameModeInfo();
}

void ContinentSelectInfoPanel::UpdateGameModeInfo()
{
    if (GameModeLabel)
        GameModeLabel->SetTextKey(EnumName(m_gameMode));
}

Task ContinentSelectInfoPanel::ShowPanelImplementation()
{
    // Sets the label again, in case the mode was set before there was a label to write to.
    UpdateGameModeInfo();
    co_await GenericPanelManagerWithTweens::ShowPanelImplementation();
}

// Joins the places with commas, "A, B", without one in front of the first. With no list of earlier
// continents the place is left empty.
std::string MessagePanel::ContinentMessage(ContinentType continent)
{
    std::string where;
    for (ContinentType before :
         GameDataManager::PreviousUnlockedContinents(continent).value_or(std::vector<ContinentType>{}))
        where += (where.empty() ? "" : ", ") + Line(EnumName(before) + "_where");
    // No space separates the places from the `to_unlock_text` line, so that line has to bring any
    // space or punctuation itself.
    return fmt::format("{} {}% {} {}{} {}", Line("get_unlock_text"), GameDataManager::TaskCompleteThreshold,
                       Line("in_unlock_text"), where, Line("to_unlock_text"), Line(EnumName(continent) + "_what"));
}

void MessagePanel::ShowContinentMessage(ContinentType continent, float hideDelay)
{
    // Ends the countdown of an earlier message. With 5 seconds each, a second message shown at
    // second 3 would otherwise vanish at 5 rather than 8.
    m_pendingHide.Stop();
    if (MessageLabel)
        MessageLabel->SetText(ContinentMessage(continent));
    ShowPanel();
    // A delay of zero or less starts no countdown, and the message stays until something else
    // hides it. The task is kept so that the next message can stop it.
    if (hideDelay > 0)
        m_pendingHide = StartTask(HideAfter(Seconds(hideDelay)));
}

Task MessagePanel::HideAfter(Seconds delay)
{
    co_await Wait(delay);
    HidePanel();
}

void BackToMenuButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    if (MainMenuPanel* menu = MainMenuPanel::Instance())
        menu->ShowPanel();
    if (GameModeSelectPanel* modes = GameModeSelectPanel::Instance())
        modes->HidePanel();
    HidePanel();
}

// The button serves both selections and does not know which one is open, so it asks both to hide.
// Without a mode panel to show, it still hides itself.
void BackToGameModeSelectButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    if (GameContinentSelectPanel* quiz = GameContinentSelectPanel::Instance())
        quiz->HidePanel();
    if (ContinentSelectPanel* training = ContinentSelectPanel::Instance())
        training->HidePanel();
    if (auto* modes = AskFor<GameModeSelectPanel>(GameScreen::ModeSelect))
        modes->ShowPanel();
    HidePanel();
}

} // namespace orbisk
