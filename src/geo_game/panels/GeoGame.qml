pragma ComponentBehavior: Bound

import QtQuick
import Orbisk

// The geography game: the globe, and over it the menus and the panels of a round. Its panels stand in the order of
// their depths, from back to front. The hub's pages come over it when they open. What is hidden at start stands in a
// `Deferred` that names its file, so that the file is compiled and built only when the game first asks for it
// (game_screens.h names them).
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
    Deferred { name: "GameModeSelectPanel"; screen: "ModeSelectScreen" }
    Deferred { name: "ContinentSelectPanel"; screen: "ContinentSelectScreen" }
    Deferred { name: "GameContinentSelectPanel"; screen: "QuizContinentSelectScreen" }

    // What stands beside the menus and a round: Layer.Bar.
    Deferred { name: "SelectionBars"; screen: "SelectionBars" }
    Deferred { name: "RoundPanels"; screen: "RoundPanels"; values: ({ queryScreen: "QueryPanel" }) }
    Deferred { name: "CountryInfoPanel"; screen: "CountryCard" }
    Deferred { name: "SearchBar"; screen: "SearchBar" }
    TutorialButton {}
    PauseButton { menuScreen: "EscapeMenuPanel" }

    // Dialogs: Layer.Dialog, and the pause menu at Layer.Menu. Each names the others by their stand-ins.
    Deferred {
        name: "EscapeMenuPanel"; screen: "PauseMenu"
        values: ({ queryScreen: "QueryPanel", optionsScreen: "OptionsPanel" })
    }
    Deferred { name: "TutorialPanel"; screen: "TutorialScreen" }
    Deferred { name: "OptionsPanel"; screen: "GameOptionsScreen" }
    Deferred { name: "ResetGamePanel"; screen: "ResetGameScreen" }
    Deferred { name: "QueryPanel"; screen: "QueryDialog" }

    // The intro stands over everything until it hides.
    IntroScreen {}
}
