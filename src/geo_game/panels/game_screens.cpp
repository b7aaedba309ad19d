/*
 * Gives the slots of the flow's panels the means to build the hidden screen they stand in. A slot
 * keeps a callback that names its screen to `Deferred`, and slots of one screen, such as the seven
 * of the round, share a name.
 */
#include "geo_game/panels/game_screens.h"

#include "geo_game/round/game_panels.h"

namespace orbisk {
namespace {

template <class T>
void BuiltWith(PanelSlot<T>& slot, std::string_view screen)
{
    // Captures a view, not a copy of the characters; the names passed below are constants that
    // live as long as the program.
    slot.BuildWith([screen] { Deferred::BuildNaming(screen); });
}

} // namespace

void EnterGameScreens(GamePanels& panels)
{
    BuiltWith(panels.EscapeMenuPanel, GameScreen::PauseMenu);
    BuiltWith(panels.GameModeSelectPanel, GameScreen::ModeSelect);
    BuiltWith(panels.ContinentSelectPanel, GameScreen::ContinentSelect);
    BuiltWith(panels.GameContinentSelectPanel, GameScreen::QuizContinentSelect);
    BuiltWith(panels.GameScorePanel, GameScreen::Round);
    BuiltWith(panels.CounterPanel, GameScreen::Round);
    BuiltWith(panels.EndGameButtonPanel, GameScreen::Round);
    BuiltWith(panels.EndGamePanel, GameScreen::Round);
    BuiltWith(panels.RandomButtonPanel, GameScreen::Round);
    BuiltWith(panels.TrainingSelectedContinentInfoPanel, GameScreen::Round);
    BuiltWith(panels.TrainingSelectedCountryInfoPanel, GameScreen::Round);
    BuiltWith(panels.CountryInfoPanel, GameScreen::CountryCard);
    BuiltWith(panels.SearchPanel, GameScreen::Search);
}

} // namespace orbisk
