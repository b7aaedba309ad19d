import QtQuick
import QtQuick.Layouts
import Orbisk

// The home screen: a column of big buttons beside the globe in landscape, under it in portrait.
GamePanel {
    property alias query: manager.queryPanelManager
    property alias queryScreen: manager.queryScreenName
    property alias options: manager.optionsPanelManager
    property alias optionsScreen: manager.optionsScreenName

    objectName: "MainMenuPanel"

    MainMenuPanel {
        id: manager
        startsShown: false
        playButton: playClick
        vistalButton: gamesClick
        restartButton: restartClick
        optionsButton: optionsClick
        bookButton: bookClick
        quitButton: quitClick
        // The game's home is this very scene, so no button of the menu leads to it: starting again reloads it.
        mainMenuSceneName: "MainScene"
    }

    Card {
        id: menu
        width: Viewport.portrait ? parent.width - 2 * Theme.gapHuge : 380
        // Placed by position: anchors that change sides as the screen turns meet for a moment, and Qt then sizes the
        // card from both and keeps that size for good.
        x: Viewport.portrait ? (parent.width - width) / 2 : Theme.gapHuge
        y: Viewport.portrait ? parent.height - height - Theme.gapHuge * 2 : (parent.height - height) / 2
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Sprite { spriteName: "art_globe"; size: 56 }
            Label { textKey: "geo_title"; role: Theme.Title; Layout.fillWidth: true }
        }
        PrimaryButton {
            objectName: "Play"; textKey: "geo_play"; spriteName: "play"
            Layout.fillWidth: true; implicitHeight: Theme.rowHeight
            GenericClickable { id: playClick }
        }
        Button {
            objectName: "MoreGames"; textKey: "geo_more_games"; spriteName: "geo_more_games"; Layout.fillWidth: true
            GenericClickable { id: gamesClick }
        }
        Button {
            objectName: "Options"; textKey: "OptionsTitle"; spriteName: "settings"; Layout.fillWidth: true
            GenericClickable { id: optionsClick }
        }
        Button {
            objectName: "Restart"; textKey: "PauseRestart"; spriteName: "refresh"; Layout.fillWidth: true
            GenericClickable { id: restartClick }
        }
        // Shown only when a book started the game.
        Button {
            objectName: "Book"; textKey: "PauseBook"; spriteName: "pause_book"; Layout.fillWidth: true
            GenericClickable { id: bookClick }
        }
        Button {
            objectName: "Quit"; textKey: "PauseQuit"; spriteName: "sign_out"; Layout.fillWidth: true
            GenericClickable { id: quitClick }
        }
    }
}
