/*
 * Runs the panels around a game: the intro, the home screen, the tutorial and the question asked
 * before progress is deleted. Hiding the intro shows the home screen, whose clicks lead to the
 * mode selection, the hub, a question or the options. The panels find each other through shared
 * instances, and a missing one is skipped. Showing and hiding are coroutines that await the base
 * class, so where a step stands relative to that await decides whether it happens before or after
 * the panel's own transition.
 */
#include "geo_game/panels/main_menu_panels.h"

#include "app_services/audio/audio_player.h"
#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "data/player/player_profile.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/map_panel.h"
#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/game_mode_select_panel.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/panels/menu_globe.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_sounds.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"
#include "hub/shell/flows/game_hub.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "scene/widgets/texture.h"
#include "ui/escape/escape_menu_button_panel.h"
#include "ui/escape/escape_menu_panel.h"

#include "platform/text/unicode.h"

#include <QImage>

namespace orbisk {
namespace {

// Instances are looked up at the moment of use and can be null, so these helpers let a caller pass
// the result straight on.
template <class Panel>
void Hide(Panel* panel)
{
    if (panel)
        panel->HidePanel();
}

template <class Panel>
void Show(Panel* panel)
{
    if (panel)
        panel->ShowPanel();
}

} // namespace

void MainMenuPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().MainMenuPanel = this;
}

Task MainMenuPanel::ShowPanelImplementation()
{
    GameSounds::StartMainMusic();
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetMenuColors();
    // The globe behind the menu can still be turned, but not zoomed; starting a game has to enable
    // zoom again.
    SetGlobeInput(true, false);
    // The menu can be shown again while its sound still plays, and the last check keeps it from
    // starting a second time.
    if (MainMenuAudioSource && !MainMenuAudioKey.empty() && !MainMenuAudioSource->IsPlaying())
        AudioPlayer::Play(MainMenuAudioSource.get(), MainMenuAudioKey);

    if (BookButton)
        BookButton->Object().SetActive(AppInteractionsHelper::BookContinent() != ContinentType::None);
    Hide(GameModeSelectPanel::Instance());
    Hide(MapPanel::Instance());
    Hide(EscapeMenuButtonPanel::Instance());
    Hide(ContinentSelectPanel::Instance());
    Hide(Query(false));

    // The other panels are told to hide before this wait, so the globe's flight is seen without
    // them and the menu appears only once it has ended.
    co_await WaitForGlobeFlight();
    co_await GenericMainEscapePanelManager::ShowPanelImplementation();
}

Task MainMenuPanel::HidePanelImplementation()
{
    if (MainMenuAudioSource && MainMenuAudioSource->IsPlaying())
        AudioPlayer::Pause(*MainMenuAudioSource);
    co_await GenericMainEscapePanelManager::HidePanelImplementation();
}

void MainMenuPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // Each branch that claims the click returns, so one click has one effect; the options are
    // tried last, for a click nothing else took.
    if (IsNotNullAndEqualsTo(PlayButton, clickable)) {
        Show(AskFor<GameModeSelectPanel>(GameScreen::ModeSelect));
        HidePanel();
        return;
    }
    if (IsNotNullAndEqualsTo(VistalButton, clickable)) {
        // The hub's list needs a signed-in pupil.
        IGameHub* hub = IGameHub::Current();
        if (!hub || !qel3::PlayerProfile::Instance().GeneralData())
            return;
        hub->ShowMoreGames(true);
        return;
    }
    if (OpenQueryFor(clickable))
        return;
    OpenOptionsFor(clickable);
}

void IntroPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().IntroPanel = this;
    LocalizeLoadTexture();
    // The call above covers the language at creation; this one swaps the picture when the language
    // changes later.
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &IntroPanel::LocalizeLoadTexture);
}

void IntroPanel::LocalizeLoadTexture()
{
    if (!LoadSprite)
        return;
    const std::string language = EnumName(GameOptions::CurrentOptionsData().Language());
    for (const std::string& entry : LocalizedTextures) {
        // The first '=' splits the line: in "uk=path" it is at index 2, so the name is the 2
        // characters before it and the path starts at index 3. A line without '=' is passed over,
        // and the first match wins.
        const auto separator = entry.find('=');
        if (separator != std::string::npos && entry.substr(0, separator) == language) {
            LoadSprite->SetImage(QImage(QString::fromStdString(entry.substr(separator + 1))));
            return;
        }
    }
}

Task IntroPanel::HidePanelImplementation()
{
    // Awaiting the base first keeps the main menu from being shown before the intro has finished
    // hiding.
    co_await GenericPanelManagerWithTweens::HidePanelImplementation();
    Show(MainMenuPanel::Instance());
}

bool TutorialPanel::IsOkButtonEnabled() const
{
    return OkButton && OkButton->Object().isEnabled();
}

void TutorialPanel::SetOkButtonEnabled(bool enabled)
{
    if (OkButton)
        OkButton->Object().setEnabled(enabled);
}

Task TutorialPanel::ShowPanelImplementation()
{
    // OK is locked before the base shows the panel, so a first-time player does not see it
    // enabled. Once the tutorial is done, the button is left as it is.
    if (!GameSaveManager::Save().TutorialDone) {
        DisableOkButton();
        Q_EMIT okButtonLocked();
    }
    co_await ClickablesPanel::ShowPanelImplementation();
}

void TutorialPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    if (!IsNotNullAndEqualsTo(OkButton, clickable))
        return;
    // The flag must be set before the save, or the saved progress would not hold it and OK would
    // be locked again after a restart.
    GameSaveManager::Save().TutorialDone = true;
    GameSaveManager::SaveGameProgress();
    HidePanel();
    // The tutorial button paused the round that it interrupted.
    GameController::Pause(false);
}

void TutorialButtonPanel::OnClickableWasClicked(GenericClickable& /*clickable*/)
{
    GameController::Pause(true);
    Show(AskFor<TutorialPanel>(GameScreen::Tutorial));
}

void OrbiskOptionsPanel::AskToResetGame()
{
    if (ResetGamePanel* reset = AskFor<ResetGamePanel>(GameScreen::ResetGame))
        reset->ShowResetGamePanel();
}

void ResetGamePanel::ShowResetGamePanel()
{
    // The first handler attempts the deletion, the second only hides the panel.
    GenericQueryEscapePanelManager::ShowPanel("DeleteSaveQuery", {this, &ResetGamePanel::TryToDeleteGameProgress},
                                              {this, &ResetGamePanel::HidePanel});
}

Task ResetGamePanel::ShowPanelImplementation()
{
    // The field is emptied at each showing, so a word typed last time cannot confirm this
    // question.
    if (PanelInput)
        PanelInput->SetText("");
    // The question is asked from the options, of the pause menu or of the main menu.
    if (EscapeMenuPanel* menu = EscapeMenuPanel::Instance())
        Hide(menu->GetOptionsPanelManagerForCurrentPlatform());
    if (MainMenuPanel* menu = MainMenuPanel::Instance())
        Hide(menu->GetOptionsPanelManagerForCurrentPlatform());
    co_await GenericQueryEscapePanelManager::ShowPanelImplementation();
}

void ResetGamePanel::TryToDeleteGameProgress()
{
    // Case does not matter, but the whole word must match. A missing input field or a wrong word
    // returns here, with the progress kept.
    if (!PanelInput || !EqualsIgnoreCase(PanelInput->Text(), ConfirmationWord))
        return;
    GameSaveManager::ResetGameProgress();
    HidePanel();
}

} // namespace orbisk
