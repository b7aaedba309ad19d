pragma ComponentBehavior: Bound

import QtQuick
import Orbisk

// The geography game: the globe, and over it the menus and the panels of a round. Its panels stand in the order of
// their depths, from back to front. The hub's pages come over it when they open. What is hidden at start stands in a
// `Deferred` and is built when the game first asks for it (game_screens.h names them).
Panel {
    // For the debugger's direct start: GeoGame { rounds.startInRound: true }.
    property alias rounds: rounds

    objectName: "GeoGame"
    anchors.fill: parent
    depth: Layer.Game
    GameRounds { id: rounds }

    Globe {}

    // Menus: Layer.Page.
    MainMenuScreen { id: mainMenu; queryScreen: "QueryPanel"; optionsScreen: "OptionsPanel" }
    Deferred { name: "GameModeSelectPanel"; ModeSelectScreen {} }
    Deferred { name: "ContinentSelectPanel"; ContinentSelectScreen {} }
    Deferred { name: "GameContinentSelectPanel"; QuizContinentSelectScreen {} }

    // What stands beside the menus and a round: Layer.Bar.
    Deferred { name: "SelectionBars"; SelectionBars {} }
    Deferred { name: "RoundPanels"; RoundPanels { queryScreen: "QueryPanel" } }
    Deferred { name: "CountryInfoPanel"; CountryCard {} }
    Deferred { name: "SearchBar"; SearchBar {} }
    TutorialButton {}
    PauseButton { menuScreen: "EscapeMenuPanel" }

    // Dialogs: Layer.Dialog, and the pause menu at Layer.Menu. Each names the others by their stand-ins.
    Deferred { name: "EscapeMenuPanel"; PauseMenu { queryScreen: "QueryPanel"; optionsScreen: "OptionsPanel" } }
    Deferred { name: "TutorialPanel"; TutorialScreen {} }
    Deferred { name: "OptionsPanel"; GameOptionsScreen {} }
    Deferred { name: "ResetGamePanel"; ResetGameScreen {} }
    Deferred { name: "QueryPanel"; QueryDialog {} }

    // The intro stands over everything until it hides.
    IntroScreen {}
}
