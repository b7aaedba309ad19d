#pragma once

#include "scene/objects/deferred.h"

#include <string_view>

namespace orbisk {

struct GamePanels;

/// The game's screens that are hidden at start, by the names of their stand-ins (`Deferred`). Each is built when one
/// of its panels is first asked for, and then stays built, so that it keeps its state from one showing to the next.
namespace GameScreen {
inline constexpr std::string_view ModeSelect = "GameModeSelectPanel";
inline constexpr std::string_view ContinentSelect = "ContinentSelectPanel";
inline constexpr std::string_view QuizContinentSelect = "GameContinentSelectPanel";
/// The back buttons, the mode's name and the locked continent's message of the selections.
inline constexpr std::string_view SelectionBars = "SelectionBars";
/// The countdown, the header and the result of a quiz, the exit, the random country and training's side panels.
inline constexpr std::string_view Round = "RoundPanels";
inline constexpr std::string_view CountryCard = "CountryInfoPanel";
inline constexpr std::string_view Search = "SearchBar";
inline constexpr std::string_view Tutorial = "TutorialPanel";
/// Opened by the main menu and the pause menu, which name it themselves.
inline constexpr std::string_view Options = "OptionsPanel";
/// Opened by the pause button, which names it itself.
inline constexpr std::string_view PauseMenu = "EscapeMenuPanel";
/// The question that the menus and a round's exit ask before they act; each names it itself.
inline constexpr std::string_view Query = "QueryPanel";
/// Asked from the options.
inline constexpr std::string_view ResetGame = "ResetGamePanel";
} // namespace GameScreen

/// The panel `T` that stands in `screen`, which is built first if need be; null if the scene has neither.
template <class T>
T* AskFor(std::string_view screen)
{
    if (!T::Instance())
        Deferred::BuildNaming(screen);
    return T::Instance();
}

/// Tells each of the flow's panels that stands in a screen built late how to build it.
void EnterGameScreens(GamePanels& panels);

} // namespace orbisk
