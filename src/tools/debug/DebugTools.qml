import QtQuick
import QtQuick.Layouts
import Orbisk

// The developer tools, above everything: the console with its button, and the command bar. In a development build
// the button shows and F12 opens the console; in any other build all of it stays hidden and empty.
SceneObject {
    objectName: "DebugTools"
    anchors.fill: parent
    z: Layer.Console

    DebugConsole { consoleWindow: consoleWindow; consoleButton: openButton }
    Commands {
        buttonTemplate: CommandBarButtonView {}
        checkboxTemplate: CommandBarCheckboxView {}
        floatFieldTemplate: CommandBarFloatFieldView {}
        stringFieldTemplate: CommandBarStringFieldView {}
    }

    SecondaryButton {
        id: openButton
        objectName: "OpenConsole"
        active: false
        dark: true
        text: ">_"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall }
        onClicked: consoleWindow.Toggle()
    }

    Panel {
        id: consolePanel
        objectName: "Console"
        active: false
        hitArea: true
        // Beside the command bar in landscape, and above it in portrait.
        anchors { left: parent.left; top: parent.top }
        width: bar.active && !Viewport.portrait ? parent.width - bar.width : parent.width
        height: Math.round(parent.height * (Viewport.portrait ? 0.4 : 0.55))

        ConsoleWindow { id: consoleWindow; m_commandLine: commandLine; m_output: output; m_scroll: scroll }

        Card {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            dark: true
            raised: true
            padding: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                Label { text: "Console"; role: Theme.Heading; Layout.fillWidth: true }
                SecondaryButton { objectName: "ShowCommandBar"; text: "Command bar"; onClicked: consoleWindow.ShowCommandBar() }
                IconButton { objectName: "CloseConsole"; spriteName: "close"; text: "Close"; onClicked: consoleWindow.Close() }
            }
            ScrollView {
                id: scroll
                padding: 0
                Label { id: output; objectName: "ConsoleOutput"; width: parent.width; muted: true; text: "Type help for the commands." }
            }
            Input {
                id: commandLine
                objectName: "CommandLine"
                Layout.fillWidth: true
                placeholder: "command [argument]"
                onSubmitted: consoleWindow.Submit()
            }
        }
    }

    Panel {
        id: bar
        objectName: "CommandBar"
        active: false
        hitArea: true
        anchors { right: parent.right; bottom: parent.bottom }
        width: Viewport.portrait ? parent.width : Math.min(parent.width / 2, 420)
        height: Viewport.portrait && consolePanel.active ? parent.height - consolePanel.height : parent.height

        CommandBar { commandBarObject: bar; elementParent: elements }

        Card {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            dark: true
            raised: true
            padding: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                Label { text: "Command bar"; role: Theme.Heading; Layout.fillWidth: true }
                IconButton { objectName: "CloseCommandBar"; spriteName: "close"; text: "Close"; onClicked: bar.active = false }
            }
            ScrollView {
                padding: 0
                ColumnLayout { id: elements; width: parent.width - Theme.gap; spacing: Theme.gapSmall }
            }
        }
    }
}
