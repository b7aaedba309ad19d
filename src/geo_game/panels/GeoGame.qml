import QtQuick
import Orbisk

// The geography game: the globe, and over it the menus and the panels of a round. Its panels stand in the order of
// their depths, from back to front. The hub's pages come over it when they open.
Panel {
    // For the debugger's direct start: GeoGame { rounds.startInRound: true }.
    property alias rounds: rounds

    objectName: "GeoGame"
    anchors.fill: parent
    depth: Layer.Game
    GameRounds { id: rounds }

    Globe {}

    // Menus: Layer.Page.
    MainMenuScreen { id: mainMenu; query: query.manager; options: options.manager }
    ModeSelectScreen {}
    ContinentSelectScreen {}
    QuizContinentSelectScreen {}

    // What stands beside the menus and a round: Layer.Bar.
    SelectionBars {}
    RoundPanels { query: query.manager }
    CountryCard {}
    SearchBar {}
    TutorialButton {}
    PauseButton { menu: pause.manager }

    // Dialogs: Layer.Dialog, and the pause menu at Layer.Menu.
    PauseMenu { id: pause; query: query.manager; options: options.manager }
    TutorialScreen {}
    GameOptionsScreen { id: options; reset: reset.manager }
    ResetGameScreen { id: reset }
    QueryDialog { id: query }

    // The intro stands over everything until it hides.
    IntroScreen {}
}
