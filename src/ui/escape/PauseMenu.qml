import QtQuick
import QtQuick.Layouts
import Orbisk

// The pause menu. Give it the managers of the query and the options that it opens, or the names of their stand-ins.
GameDialog {
    property alias manager: manager
    property alias query: manager.queryPanelManager
    /// Or the name of the stand-in that builds the query as it is first asked.
    property alias queryScreen: manager.queryScreenName
    property alias options: manager.optionsPanelManager
    property alias mobileOptions: manager.optionsPanelManagerMobile
    /// Or the name of the stand-in that builds the options as they first open.
    property alias optionsScreen: manager.optionsScreenName

    objectName: "EscapeMenuPanel"
    depth: Layer.Menu
    titleKey: "PauseTitle"
    spriteName: "pause"
    maxWidth: Theme.formWidth - Theme.gapHuge
    defaultButton: resume
    cancelButton: resume

    EscapeMenuPanel {
        id: manager
        startsShown: false
        continueButton: resumeClick
        restartButton: restart
        optionsButton: showOptions
        mainMenuButton: mainMenu
        bookButton: book
        quitButton: quit
    }
    Table {
        spacing: Theme.radiusSmall
        Layout.fillWidth: true

        PrimaryButton {
            id: resume
            objectName: "Continue"; textKey: "PauseContinue"; spriteName: "play"
            GenericClickable { id: resumeClick }
        }
        Button { objectName: "Restart"; textKey: "PauseRestart"; spriteName: "refresh"; GenericClickable { id: restart } }
        Button { objectName: "Options"; textKey: "OptionsTitle"; spriteName: "settings"; GenericClickable { id: showOptions } }
        Button { objectName: "MainMenu"; textKey: "PauseMainMenu"; spriteName: "home"; GenericClickable { id: mainMenu } }
        Button { objectName: "Book"; textKey: "PauseBook"; spriteName: "pause_book"; GenericClickable { id: book } }
        Button { objectName: "Quit"; textKey: "PauseQuit"; spriteName: "sign_out"; GenericClickable { id: quit } }
    }
}
