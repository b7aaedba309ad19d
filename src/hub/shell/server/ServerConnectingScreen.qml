import QtQuick
import QtQuick.Layouts
import Orbisk

// While a newly picked school is asked for its maintenance schedule. A press stops asking.
HubPanel {
    depth: Layer.Busy + 1

    ServerConnectingProcessingPanelUI { id: panel }
    ClickCatcher {
        objectName: "Catcher"
        anchors.fill: parent
        onClicked: panel.DoMissClickPressed()

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.scrim, 0.3) }
        Card {
            anchors.centerIn: parent
            width: Math.min(Theme.formWidth, parent.width - 2 * Theme.gapLarge)
            radius: Theme.radiusLarge
            raised: true

            BusyIndicator { size: 56; Layout.alignment: Qt.AlignHCenter }
            Label { textKey: "hub_connecting_school"; role: Theme.Heading; alignment: Label.Center; Layout.fillWidth: true }
            Label { textKey: "hub_connecting_hint"; muted: true; alignment: Label.Center; Layout.fillWidth: true }
        }
    }
}
